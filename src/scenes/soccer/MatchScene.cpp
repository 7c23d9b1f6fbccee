/*
 * Assembles a soccer match: the table with its referee first, then the canvas with scoreboard,
 * banner, result panel and pause panel, which are filled in as fields of the referee and the pause
 * manager. Two entry points share one builder and differ in how they decide on penalty mode. Most
 * menu buttons get a name but no handler here; the pause manager listens to the canvas that holds
 * them.
 */
#include "engine/scene/Screen.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/hud/IngameFormation.h"
#include "game/soccer/hud/PauseManager.h"
#include "game/soccer/match/GlobalGameManager.h"
#include "scenes/soccer/MatchScreens.h"
#include "scenes/soccer/SoccerCatalogue.h"
#include "scenes/soccer/SoccerTable.h"
#include "scenes/soccer/SoccerWidgets.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// `side` is -1 for the left and 1 for the right, which puts the button 530 from the middle. It
// shows the picture of formation 0 at first.
Object& AddFormationButton(Parent canvas, const char* name, float side) {
  return RoundButton(canvas, name, FormationPicture(0), kCream)
      .At(Anchor::Top, side * 530, -92)
      .Sized(124)
      .Owner();
}

void AddResult(Parent canvas, GlobalGameManager& referee) {
  Popup result = AddResultPanel(canvas, referee);
  // The referee keeps this button's object, so it can show or hide it according to the result.
  referee.continueTournamentBtn =
      FreeButton(result.Actions(), "ContinueTournamentBtn", Localised("SoccerContinue")).Owner();
  // Read once, while the panel is built: a tournament match gets no restart button in its result
  // panel.
  if (!soccer_keys::IsTournament.IsOn())
    ColorButton(result.Actions(), "RestartBtn", Localised("SoccerRestart"), kOrange);
  ColorButton(result.Actions(), "MenuBtn", Localised("SoccerMenu"), kRed);
}

void BuildMatch(Object& root, bool isPenalty) {
  Screen::Current().orientation = Orientation::Landscape;
  // Has to come before the canvas parts, since they read from the referee or store their objects
  // in it.
  GlobalGameManager& referee = BuildSoccerTable(root, {.isPenalty = isPenalty, .headroom = 0.12f});
  auto& pauseManager = root.AddChild("pauseManager").Add<PauseManager>();

  Canvas& canvas = AddCanvas(root, "soccerCanvas");
  AddScoreboard(canvas, referee).At(Anchor::Top, 0, -92);
  AddPauseButton(canvas);
  AddGoalBanner(canvas, referee);
  // A penalty match gets no formation buttons and no picker, so `p2FormationButton` and
  // `formationPlane` are left unset by this code.
  if (!isPenalty) {
    AddFormationButton(canvas, "P1-newFormationButton", -1);
    referee.p2FormationButton = AddFormationButton(canvas, "P2-newFormationButton", 1);
    pauseManager.formationPlane = AddFormationPicker(canvas);
  }
  AddResult(canvas, referee);

  const Popup pause = AddPausePanel(canvas);
  ColorButton(pause.Body(), "RestartBtn", Localised("SoccerRestart"), kOrange).Sized(520, 136);
  ColorButton(pause.Body(), "MenuBtn", Localised("SoccerMenu"), kRed).Sized(520, 136);
  pauseManager.pausePlane = pause.Root();
  // Comes after the panels, so the named buttons are already below the canvas when the pause
  // manager starts to listen.
  pauseManager.ListenTo(canvas.Owner());
}

}  // namespace

// The saved penalty choice decides here, whereas the penalty scene ignores it.
void BuildSoccerMatchScene(Object& root) { BuildMatch(root, soccer_keys::IsPenalty.IsOn()); }

void BuildSoccerPenaltyScene(Object& root) { BuildMatch(root, true); }

}  // namespace pelvaro
