#pragma once

/// How tall the shop's content is, by the offers that it shows.
namespace pelvaro::shop_height {

inline constexpr float kNoOffer = 3875;
inline constexpr float kOneRunning = 4065;
inline constexpr float kBothRunning = 4360;
inline constexpr float kFirstWindow = 4630;
inline constexpr float kSecondWindow = 4800;

}  // namespace pelvaro::shop_height
