/*
 * Holds the strengths of the teams in a constant table whose row number is the team id, and turns
 * power into a factor for shots. Ids outside the table share one fallback row.
 */
#include "game/soccer/TeamsManager.h"

#include <iterator>

namespace pelvaro {
namespace {

constexpr float kPowerThatDoublesAShot = 35;
constexpr TeamSettings kUnknownTeam{3, 3, 0, true};
constexpr TeamSettings kTable[] = {
    {7, 5, 3, true},  {5, 6, 5, false}, {4, 8, 2, true}, {3, 6, 6, false}, {9, 3, 2, false}, {3, 10, 3, true},
    {5, 7, 4, true},  {4, 9, 5, false}, {8, 3, 7, true}, {5, 6, 2, false}, {3, 9, 5, true},  {5, 6, 2, true},
    {4, 8, 4, false}, {3, 6, 6, false}, {9, 3, 2, true}, {3, 10, 3, true}, {5, 7, 4, false}, {4, 9, 5, true},
    {8, 3, 7, false}, {5, 6, 2, true},  {3, 9, 5, true}, {5, 6, 2, false}, {4, 8, 4, true},  {3, 6, 6, false},
    {9, 3, 2, false}, {3, 10, 3, true}, {5, 7, 4, true}, {4, 9, 5, false}, {8, 3, 7, true},  {5, 6, 2, false},
    {3, 9, 5, true},  {4, 3, 5, false},
};

}  // namespace

// A power of 7 gives 1 + 7 / 35 = 1.2, and a power of 0 leaves the shot unchanged.
float TeamSettings::ShotFactor() const { return 1 + power / kPowerThatDoublesAShot; }

TeamSettings TeamsManager::GetTeamSettings(int team) {
  return team >= 0 && team < std::ssize(kTable) ? kTable[team] : kUnknownTeam;
}

}  // namespace pelvaro
