/*
 * Builds the main menu over a soccer ground: a pulsing title, four game mode tiles, the win count
 * and coin balance, a row of further buttons, and a free coins button. The MenuController sits on
 * the "menu" box; it is handed the two balance labels and told to listen to that box once its
 * buttons are in place. The free coins button lies outside the box, directly on the canvas, and
 * has a controller of its own that listens to that button alone.
 */
#include "game/soccer/effects/HeartBeatAnimationEffect.h"
#include "game/soccer/menus/FreeCoinController.h"
#include "game/soccer/menus/MenuController.h"
#include "scenes/soccer/SoccerCatalogue.h"
#include "scenes/soccer/SoccerWidgets.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

void AddTitle(Parent canvas) {
  Box& title = Ribbon(canvas, "logo", Localised("SoccerTitle"), kOrange).At(0, 372).Sized(900, 176);
  LabelOf(title).Inset(60, 14, 60, 26).style.size = 100;
  auto& pulse = title.Owner().Add<ScaleAnimator>();
  pulse.intensity = 1.03f;
  pulse.animSpeed = 0.5f;
}

void AddGameModes(Parent screen) {
  // Four tiles of 400 with three gaps of 36 take 1708 of the 1800, so a fifth would not fit at
  // this size.
  Layout& row = AddRow(screen, "gameModes", 36).At(0, 6).Sized(1800, 460);
  const auto addMode = [&](const char* name, const char* key, Color color, Sprite picture) -> Button& {
    Button& tile = TileButton(row, name, Localised(key), color).Sized(400, 450);
    AddImage(tile, "picture", std::move(picture)).At(0, 50).Sized(250);
    return tile;
  };
  addMode("gameMode_1", "SoccerQuickMatch", kGreen, "soccer_ball");
  // It has no picture of its own, as the two flag discs take that place.
  Button& twoPlayers = addMode("gameMode_2", "SoccerTwoPlayers", kTeal, "");
  // Team 1 goes in first so that team 0 is drawn over it. The centres are 124 apart across and 70
  // in height, about 142 in all, so two discs of 186 overlap.
  for (const int team : {1, 0}) {
    const FlagBadge disc = AddFlagBadge(twoPlayers, "disc", 186);
    disc.frame.At(team == 0 ? -62 : 62, team == 0 ? 16 : 86);
    disc.show(team);
  }
  addMode("gameMode_3", "SoccerTournament", kPurple, "trophy");
  addMode("gameMode_4", "SoccerPenalties", kOrange, "soccer_goal");
}

void AddFreeCoins(Parent canvas) {
  Button& button = ColorButton(canvas, "FreeCoinsButton", "", kGreen).At(0, -452).Sized(760, kTouchSize);
  auto& controller = button.Owner().Add<FreeCoinController>();
  controller.text = LabelOf(button).Inset(120, 12, 30, 22);
  controller.text->style.size = 40;
  controller.ListenTo(button.Owner());
  AddImage(button, "gift", "gift")
      .At(Anchor::Left, 58, 10)
      .Sized(112)
      .Owner()
      .Add<HeartBeatAnimationEffect>();
}

}  // namespace

void BuildSoccerMenuScene(Object& root) {
  Canvas& canvas = AddMenuStage(root);
  AddTitle(canvas);
  Box& screen = AddBox(canvas, "menu");
  auto& menu = screen.Owner().Add<MenuController>();
  AddGameModes(screen);

  menu.playerWins =
      BalancePill(AddBox(screen, "Status_1").At(Anchor::TopLeft, 190, -92).Sized(300, kTouchSize), "trophy",
                  "playerWins");
  Button& coins = AddButton(screen, "Status_2").At(Anchor::TopRight, -230, -92).Sized(340, kTouchSize);
  menu.playerMoney = BalancePill(coins);
  AddImage(AddPlate(coins, "more", Raised(kGreen, kRound)).At(Anchor::Right, -8, 0).Sized(76), "plus", "plus")
      .Inset(14, 10, 14, 18);

  Layout& row = AddRow(screen, "others", 36).At(0, -316).Sized(1800, 130);
  LabelOf(ColorButton(row, "Btn-01", Localised("SoccerShop"), kOrange).Sized(400, 124)).WithIcon("shop");
  LabelOf(ColorButton(row, "Btn-02", Localised("SoccerCoins"), kGreen).Sized(400, 124)).WithIcon("coins");
  LabelOf(ColorButton(row, "Btn-03", Localised("SoccerQuit"), kRed).Sized(400, 124)).WithIcon("close");
  menu.ListenTo(screen.Owner());
  AddFreeCoins(canvas);
}

}  // namespace pelvaro
