#pragma once

#include <string_view>

/// The scenes of the stand-alone soccer game, which only open each other.
namespace pelvaro::soccer_scenes {

inline constexpr std::string_view kMenu = "SoccerMenu";
inline constexpr std::string_view kSetup = "SoccerSetup";
inline constexpr std::string_view kMatch = "SoccerMatch";
inline constexpr std::string_view kPenalty = "SoccerPenalty";
inline constexpr std::string_view kShop = "SoccerShop";
inline constexpr std::string_view kFormationShop = "SoccerFormationShop";
inline constexpr std::string_view kTeamShop = "SoccerTeamShop";
inline constexpr std::string_view kCoinPacks = "SoccerCoinPacks";
inline constexpr std::string_view kTournament = "SoccerTournament";

}  // namespace pelvaro::soccer_scenes
