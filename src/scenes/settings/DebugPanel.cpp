/*
 * Builds the debug tools on a canvas of their own: a round button that opens a popup, and a grid
 * of tool buttons inside it. Presses go to two components on the canvas, one for cheats and screen
 * tools and one for orientation and data reset. The main screen has to exist already, because the
 * parts to be hidden are taken from it.
 */
#include "art/widgets/Kit.h"
#include "game/screens/debug/CheatCanvas.h"
#include "game/screens/debug/ToLandscape.h"
#include "game/screens/effects/EnableDisable.h"
#include "scenes/settings/Settings.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// One step above order zero, so the debug canvas covers the main screen.
constexpr int kOverTheMainScreen = 1;

// Makes a grid button with an icon beside its caption and returns it, so the caller can attach the
// handler in the same statement.
Button& Tool(Parent grid, std::string name, Caption caption, Sprite icon, Color color) {
  Button& button = ColorButton(grid, std::move(name), std::move(caption), color).Sized(410, 140);
  LabelOf(button).WithIcon(std::move(icon)).style.size = 42;
  return button;
}

}  // namespace

void BuildDebugPanel(const MainScreen& screen) {
  Canvas& canvas = AddCanvas(screen.scene, "CheatCanvas", kOverTheMainScreen);
  // Both components sit on the canvas and not on the popup, so they stay active while the panel is
  // closed.
  auto& cheats = canvas.Owner().Add<CheatCanvas>();
  auto& app = canvas.Owner().Add<ToLandscape>();

  Popup card(canvas, "cheatPanel", Localised("Debug"), kSlate);
  card.Close().OnClick(cheats, &CheatCanvas::CloseCheatWindow);
  Layout& grid = AddGrid(card.Body(), "tools", 2, Vec2{20}).Wide(0).Hugging();
  Tool(grid, "cheatCoinsButton", "+1000T", "coin", kGreen).OnClick(cheats, &CheatCanvas::GiveCheatCoins);
  Tool(grid, "cheatGemsButton", "+10000", "gem", kPurple).OnClick(cheats, &CheatCanvas::GiveCheatGems);
  Tool(grid, "maxDebuggerButton", Localised("DebugAds"), "television", kBlue)
      .OnClick(cheats, &CheatCanvas::EnableMaxDebugger);
  Tool(grid, "hideUiButton", Localised("DebugHideUi"), "cloud", kTeal).OnClick(cheats, &CheatCanvas::HideUi);
  Tool(grid, "orientationButton", Localised("DebugTurn"), "vibration", kOrange)
      .OnClick(app, &ToLandscape::ChangeOrientation);
  Tool(grid, "resetDataButton", Localised("DebugReset"), "close", kRed).OnClick(app, &ToLandscape::ResetData);

  Button& open = RoundButton(canvas, "cheatButton", "wrench", kRed)
                     .At(Anchor::TopRight, -260, -330)
                     .OnClick(cheats, &CheatCanvas::OpenCheatWindow);
  card.Add<EnableDisable>().emptyObject = open.Owner();
  // The open button is in the list as well, so hiding the interface also covers the debug entry
  // point itself.
  cheats.hideUiButtons = {screen.hud.Owner(), open.Owner()};
  cheats.hideUiObjects = {screen.coinsButton.Owner(), screen.gemsButton.Owner()};
}

}  // namespace pelvaro
