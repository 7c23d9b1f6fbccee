/*
 * Builds a playable soccer match below one object: the table with its referee and camera first,
 * then a canvas with the score, the banner and two panels. The panels have to exist before the
 * restart and exit buttons are put on them. The caller gets the referee and those buttons back.
 */
#include "scenes/soccer/StadiumField.h"

#include "engine/render/Camera.h"
#include "game/soccer/hud/PauseManager.h"
#include "game/soccer/match/GlobalGameManager.h"
#include "scenes/soccer/MatchScreens.h"
#include "scenes/soccer/SoccerTable.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// Out of reach of the city's colliders, and on a layer that keeps each world out of the other's picture.
const Vec3 kFarBelow{0, -500, 0};
constexpr int kSoccerLayer = 30;
/// The player's goal is at the bottom.
constexpr float kUpright = -90;

}  // namespace

StadiumField BuildStadiumField(Object& field) {
  field.SetPosition(kFarBelow).SetLayer(kSoccerLayer);
  GlobalGameManager& referee =
      BuildSoccerTable(field, {.turn = kUpright, .headroom = 0.06f, .footroom = 0.07f});
  // The mask has bit 30 alone, so this camera draws nothing from other layers. The table must be
  // built by now, or there is no camera to find.
  field.FindAllBelow<Camera>().at(0)->layerMask = 1u << kSoccerLayer;

  Canvas& canvas = AddCanvas(field, "soccerCanvas");
  AddScoreboard(canvas, referee).At(Anchor::Top, -76, -92);
  AddPauseButton(canvas);
  AddGoalBanner(canvas, referee);
  Popup result = AddResultPanel(canvas, referee);
  Popup pause = AddPausePanel(canvas);

  StadiumField parts{referee};
  // The pause panel goes first, so in both lists index 0 is its button and index 1 the one on the
  // result.
  for (const auto& [holder, width] :
       {std::pair{&pause.Body(), 520.0f}, std::pair{&result.Actions(), 400.0f}}) {
    parts.resetButtons.emplace_back(
        ColorButton(*holder, "ResetBtn", Localised("SoccerRestart"), kOrange).Sized(width, 136));
    parts.exitButtons.emplace_back(
        ColorButton(*holder, "ExitBtn", Localised("SoccerExit"), kRed).Sized(width, 136));
  }

  auto& pauseManager = field.Add<PauseManager>();
  pauseManager.pausePlane = pause.Root();
  pauseManager.ownsScene = false;
  pauseManager.ListenTo(canvas.Owner());
  return parts;
}

}  // namespace pelvaro
