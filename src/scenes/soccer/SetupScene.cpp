/*
 * Builds the page on which a match is set up: a card for either side with its team and formation,
 * and between them the pitch and the duration. The builders hand their widgets to one
 * ConfigController, partly as references and partly as callbacks that repaint a picture for a
 * given number. The arrows go into no field of it and are told apart by their names alone.
 * ListenTo comes last, after the widgets and the rival's first team are set.
 */
#include "art/soccer/Pitch.h"
#include "game/soccer/menus/ConfigController.h"
#include "scenes/soccer/SoccerCatalogue.h"
#include "scenes/soccer/SoccerWidgets.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// The first free team after the player's own.
constexpr int kFirstRival = 2;

void AddArrows(Parent parent, const std::string& left, const std::string& right, float reach, float y) {
  ArrowButton(parent, left, -1).At(-reach, y);
  ArrowButton(parent, right, 1).At(reach, y);
}

Object& AddLock(Parent picture, std::string name, float radius) {
  Plate& veil = AddPlate(picture, std::move(name), {kNight.WithAlpha(0.5f), radius});
  AddImage(veil, "lock", "lock").Sized(110);
  return veil.Owner();
}

void AddSide(Parent row, ConfigController::Selectors& side, int player) {
  // Gives "p1" or "p2", which starts the names on this card, as in "p1-TBL", and keeps the arrows
  // of the two sides apart.
  const std::string prefix = fmt::format("p{}", player);
  Plate& card = AddPlate(row, prefix + "Selectors", Card()).Sized(600, 700);
  side.root = card.Owner();
  Sticker(card, "player", Localised("SoccerPlayerName", player), player == 1 ? kTeal : kRed)
      .At(Anchor::Top, 0, -4)
      .Sized(300, 68);

  const FlagBadge badge = AddFlagBadge(card, prefix + "Team", 200, true);
  side.teamPicture = badge.frame.At(0, 204).Owner();
  side.flag = badge.show;
  // The badge already holds rim, flag and code as children 0, 1 and 2. Index 2 puts the veil over
  // the flag but leaves the team's code readable on top of it.
  side.teamLock = AddLock(badge.frame, prefix + "TeamLock", kRound).SetSiblingIndex(2);
  AddArrows(card, prefix + "-TBL", prefix + "-TBR", 200, 204);

  const TeamBars bars = AddTeamBars(card, 500);
  bars.frame.At(0, 4);
  side.powerBar = bars.power;
  side.timeBar = bars.time;
  side.aimBar = bars.aim;

  Image& picture = AddImage(card, prefix + "Formation", "").At(0, -174).Sized(190);
  // Holds the picture by reference, so it may be called only while this scene's widgets exist.
  side.formationPicture = [&picture](int formation) { picture.sprite = FormationPicture(formation); };
  side.formationLock = AddLock(picture, prefix + "FormationLock", 22);
  side.formationLabel = AddLabel(card, prefix + "FormationLabel", "", Heading(38)).At(0, -296).Sized(400, 52);
  AddArrows(card, prefix + "-FBL", prefix + "-FBR", 200, -174);
}

Plate& AddOptionCard(Parent column, std::string name, const char* key, float height) {
  Plate& card = AddPlate(column, std::move(name), Card(44)).Sized(560, height);
  AddLabel(card, "caption", Localised(key), Heading(42)).At(Anchor::Top, 0, -62).Wide(60, 30);
  return card;
}

void AddOptions(Parent row, ConfigController& config) {
  Layout& column = AddColumn(row, "options", 36).Sized(560, 700);
  Plate& pitch = AddOptionCard(column, "fieldSelector", "SoccerPitch", 360);
  Image& picture = AddImage(pitch, "fieldIcon", "").At(0, -26).Sized(276, 184);
  config.availableFields = kPitchStyles;
  config.fieldIcon = [&picture](int style) { picture.sprite = TurfPicture(style); };
  AddArrows(pitch, "Field-TBL", "Field-TBR", 204, -26);

  Plate& duration = AddOptionCard(column, "timeSelector", "SoccerDuration", 270);
  config.timeSelector = duration.Owner();
  config.availableTimes = {"3:00", "5:00", "8:00"};
  config.timeLabel =
      AddLabel(duration, "timeLabel", "", Heading(56)).WithIcon("clock").At(0, -26).Sized(270, 100);
  AddArrows(duration, "durationBtnLeft", "durationBtnRight", 204, -26);
}

}  // namespace

void BuildSoccerSetupScene(Object& root) {
  Canvas& canvas = AddMenuPage(root, Localised("SoccerSetup"), kTeal);
  auto& config = canvas.Owner().Add<ConfigController>();
  // The cards take 600 + 560 + 600 and two gaps of 36, which is 1832 of the 1860.
  Layout& row = AddRow(canvas, "selectors", 36).At(0, -14).Sized(1860, 700);
  AddSide(row, config.p1, 1);
  AddOptions(row, config);
  AddSide(row, config.p2, 2);
  // Both sides would otherwise begin from the same default; this has to be set before the
  // controller starts to listen.
  config.p2.teamCounter = kFirstRival;
  config.startButton = FreeButton(canvas, "Btn-Start", Localised("SoccerStart")).At(0, -452).Sized(520, 130);
  config.ListenTo(canvas.Owner());
}

}  // namespace pelvaro
