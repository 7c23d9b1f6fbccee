/*
 * Turns a manager's trade, grade and sex into colours, a portrait name and the look of a 3D
 * figure. The trade picks the vest, the grade picks hat and shirt, and all three together pick the
 * face.
 */
#include "art/people/ManagerLooks.h"

#include <array>

#include "art/Palette.h"
#include "art/widgets/Theme.h"

namespace pelvaro {
namespace {

using namespace engine;

struct Grade {
  const char* name;
  Color color;
  Color hardHat;
  Color shirt;
};

// Indexed by grade through `at`, which throws for a grade above 3. The names are also part of the
// portraits' names, as in "staff/dig_rare_woman".
constexpr std::array<Grade, 4> kGrades{{
    {"ordinary", theme::kGreen, palette::kGold, palette::kSky},
    {"rare", theme::kBlue, Rgb(0x2F8CF0), palette::kPaintWhite},
    {"epic", theme::kPurple, Rgb(0x9447E6), Rgb(0x3F3A6B)},
    {"legendary", theme::kGold, palette::kPaintWhite, Rgb(0xB3273A)},
}};

constexpr std::array kSkins{Rgb(0xFFCFA3), Rgb(0xE0A070), Rgb(0xA8693F), Rgb(0xFFD9B8)};
constexpr std::array kHairs{Rgb(0x6B4226), Rgb(0x33303F), Rgb(0x33303F), Rgb(0xD9662B)};

}  // namespace

Color TradeColor(Trade trade) { return trade == Trade::Digging ? theme::kOrange : theme::kTeal; }

Color GradeColor(std::size_t grade) { return kGrades.at(grade).color; }

Sprite ManagerPortrait(Trade trade, std::size_t grade, bool isWoman) {
  return Sprite(trade == Trade::Digging ? "staff/dig_" : "staff/cons_") + kGrades.at(grade).name +
         (isWoman ? "_woman" : "_man");
}

PersonLook ManagerLook(Trade trade, std::size_t grade, bool isWoman) {
  // At any one grade the four managers get four different faces. A construction woman of grade 3
  // has (3 + 1 + 2) % 4 = 2. `kHairs` shares this index, so it must be as long as `kSkins`.
  const std::size_t face = (grade + (isWoman ? 1 : 0) + (trade == Trade::Digging ? 0 : 2)) % kSkins.size();
  return {.skin = kSkins[face],
          .hair = kHairs[face],
          .shirt = kGrades.at(grade).shirt,
          .longHair = isWoman,
          .hardHat = kGrades.at(grade).hardHat,
          .vest = TradeColor(trade),
          .clipboard = true};
}

}  // namespace pelvaro
