#pragma once

#include <array>
#include <cstddef>

namespace pelvaro {

enum class ManagerRank { None, Ordinary, Rare, Epic, Legendary };

inline constexpr std::array kManagerRanks{ManagerRank::Ordinary, ManagerRank::Rare, ManagerRank::Epic,
                                          ManagerRank::Legendary};

/// Its place in a list that has one entry for each rank.
constexpr std::size_t IndexOf(ManagerRank rank) { return static_cast<std::size_t>(rank) - 1; }

}  // namespace pelvaro
