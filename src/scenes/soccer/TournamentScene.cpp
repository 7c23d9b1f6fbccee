/*
 * Lays out a knockout bracket on one card and hands its pieces to the TournamentManager. PlaceOf
 * is the one source of positions: the lines and the discs both ask it, so they meet without
 * further measuring. Each disc comes back as a function that takes a team, and the manager keeps
 * these functions by level and slot.
 */
#include "game/soccer/menus/TournamentManager.h"
#include "scenes/soccer/SoccerCatalogue.h"
#include "scenes/soccer/SoccerWidgets.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

constexpr int kRounds = TournamentManager::kRounds;
constexpr float kColumnGap = 240;
constexpr float kBracketHeight = 620;
constexpr float kLineWidth = 10;

/// The two halves of the draw close in on the champion from the left and the right.
Vec2 PlaceOf(int level, int slot) {
  // With 8 teams on a level, perHalf is 4. Slot 1 gets down = 1.5 / 4 = 0.375 and y = 0.125 * 620
  // + 12 = 89.5; slot 5 gets the same height on the right. A level of one team has perHalf 0 and
  // must leave before the remainder and the division.
  const int perHalf = TournamentManager::TeamsAt(level) / 2;
  if (perHalf == 0) return {0, 12};
  const float down = (static_cast<float>(slot % perHalf) + 0.5f) / static_cast<float>(perHalf);
  return {static_cast<float>(kRounds - level) * (slot < perHalf ? -kColumnGap : kColumnGap),
          (0.5f - down) * kBracketHeight + 12};
}

void AddLine(Parent card, Vec2 from, Vec2 to) {
  const Vec2 middle = (from + to) / 2.0f;
  // The added width gives a straight line its thickness of 10 and carries it 5 past each end,
  // which closes the corners. The two points must share x or y: a slanting pair would become a
  // filled block.
  const Vec2 size = glm::abs(to - from) + kLineWidth;
  AddPlate(card, "line", {kSand.Darker(0.14f), kRound}).At(middle.x, middle.y).Sized(size.x, size.y);
}

void AddLines(Parent card) {
  for (int level = 0; level < kRounds; ++level) {
    for (int slot = 0; slot < TournamentManager::TeamsAt(level); ++slot) {
      const Vec2 from = PlaceOf(level, slot);
      // Slots 2 and 3 both lead to slot 1 of the next level, so each pair of teams meets in one
      // place.
      const Vec2 to = PlaceOf(level + 1, slot / 2);
      const float bend = (from.x + to.x) / 2;
      AddLine(card, from, {bend, from.y});
      AddLine(card, {bend, from.y}, {bend, to.y});
      AddLine(card, {bend, to.y}, to);
    }
  }
}

PictureSlot AddPlace(Parent card, int level, int slot) {
  const Vec2 place = PlaceOf(level, slot);
  const float size = level == kRounds ? 200 : 122 + 14 * static_cast<float>(level);
  const bool isPlayers = level == 0 && slot == 0;
  if (isPlayers)
    Pulse(AddPlate(card, "glow", {.color = kGreen, .radius = kRound, .softness = 14})
              .At(place.x, place.y)
              .Sized(size + 34));
  const FlagBadge badge = AddFlagBadge(card, fmt::format("Level{:c}Team{}", 'A' + level, slot), size, true);
  badge.frame.At(place.x, place.y);
  Label& open = AddLabel(badge.frame, "open", "?", Heading(size / 2, kSoftBrown));
  // The badge's function is copied because `badge` ends with this call. The label is held by
  // reference and must live as long as the slot is used.
  return [show = badge.show, &open](int team) {
    open.SetActive(false);
    show(team);
  };
}

}  // namespace

void BuildTournamentScene(Object& root) {
  Canvas& canvas = AddMenuPage(root, Localised("SoccerTournament"), kPurple, false);
  auto& tournament = canvas.Owner().Add<TournamentManager>();
  Plate& card = AddPlate(canvas, "bracket", Card()).At(0, -6).Sized(1700, 716);
  AddLines(card);
  Showcase(card, "cup", "trophy", 210).At(0, 218);
  CoinAmount(card, "prize", std::to_string(TournamentManager::kPrize)).At(0, -196).Sized(380, 110);
  for (int level = 0; level <= kRounds; ++level) {
    for (int slot = 0; slot < TournamentManager::TeamsAt(level); ++slot) {
      // Slots are added in rising order, so the index within a level is the slot number that
      // PlaceOf used.
      tournament.levelTeams[level].push_back(AddPlace(card, level, slot));
    }
  }

  Layout& row = AddRow(canvas, "actions", 36).At(0, -452).Sized(1200, 130);
  tournament.exitButton = ColorButton(row, "BtnExit", Localised("SoccerExit"), kRed).Sized(400, 130).Owner();
  tournament.startLabel = LabelOf(FreeButton(row, "BtnStart", "").Sized(520, 130), "startLabel");
  tournament.ListenTo(canvas.Owner());
}

}  // namespace pelvaro
