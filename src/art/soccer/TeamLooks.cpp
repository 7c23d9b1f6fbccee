/*
 * Maps a team id to its flag, code and kit through one table, and picks a contrasting kit for the
 * visiting side. The public functions all reach the table through LookOf, so they treat a bad id
 * alike.
 */
#include "art/soccer/TeamLooks.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace pelvaro {

using namespace engine;

namespace {

constexpr Color kYellow = Rgb(0xFFCB1F);
constexpr Color kOrange = Rgb(0xFF8420);
constexpr Color kRed = Rgb(0xEC3B45);
constexpr Color kBlue = Rgb(0x2C6FE0);
constexpr Color kSky = Rgb(0x62BDF7);
constexpr Color kGreen = Rgb(0x12874A);
constexpr Color kChalk = Rgb(0xF4F2EC);
constexpr Color kCoal = Rgb(0x434859);

struct TeamLook {
  const char* code;
  Color kit;
};

// The position in this table is the team's id, so reordering the rows would change which team an
// id means.
constexpr TeamLook kTeams[] = {
    {"bra", kYellow}, {"ger", kRed},   {"arg", kSky},    {"fra", kBlue},   {"esp", kRed},    {"ita", kBlue},
    {"jpn", kBlue},   {"eng", kChalk}, {"ned", kOrange}, {"por", kRed},    {"swe", kYellow}, {"bel", kRed},
    {"usa", kChalk},  {"sui", kRed},   {"den", kRed},    {"col", kYellow}, {"nga", kGreen},  {"pol", kChalk},
    {"tur", kRed},    {"nor", kRed},   {"gha", kChalk},  {"chi", kRed},    {"irl", kGreen},  {"ukr", kYellow},
    {"sco", kBlue},   {"sen", kGreen}, {"cze", kRed},    {"fin", kChalk},  {"jam", kYellow}, {"aut", kRed},
    {"cmr", kGreen},  {"crc", kRed},
};

const TeamLook& LookOf(int team) { return kTeams[team >= 0 && team < std::ssize(kTeams) ? team : 0]; }

bool AreAlike(Color a, Color b) {
  // Compared with the summed differences of the three channels; a higher value makes more kits
  // count as alike.
  constexpr float kDistinct = 0.7f;
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < kDistinct;
}

}  // namespace

Sprite TeamFlag(int team) { return std::string("flags/") + LookOf(team).code; }

std::string TeamCode(int team) {
  std::string code = LookOf(team).code;
  // Taking the letter as unsigned matters, because toupper is undefined for negative values other
  // than EOF.
  std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return code;
}

Color TeamKit(int team) { return LookOf(team).kit; }

Color AwayKit(int team, int homeTeam) {
  const Color home = TeamKit(homeTeam);
  if (!AreAlike(TeamKit(team), home)) return TeamKit(team);
  // Two blue teams give a chalk away side; against a chalk home team, a chalk visitor wears coal.
  return AreAlike(kChalk, home) ? kCoal : kChalk;
}

}  // namespace pelvaro
