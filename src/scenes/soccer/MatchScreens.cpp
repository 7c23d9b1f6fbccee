/*
 * Builds the parts of the match screen: scoreboard, goal banner, pause button and panels, result
 * panel and formation picker. Texts, bars and panels are stored in the match components, which
 * update them during play. Where a component only needs to change a picture, it gets a small
 * function that takes a number, so it need not know how the picture is drawn. Buttons are found by
 * their object names, so renaming one can cut it off from its listener.
 */
#include "scenes/soccer/MatchScreens.h"

#include "art/soccer/TeamLooks.h"
#include "game/soccer/FormationManager.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/effects/HeartBeatAnimationEffect.h"
#include "game/soccer/hud/GameSummaryManager.h"
#include "game/soccer/hud/IngameFormation.h"
#include "game/soccer/hud/Scoreboard.h"
#include "game/soccer/match/GlobalGameManager.h"
#include "game/soccer/match/PenaltyController.h"
#include "scenes/soccer/SoccerWidgets.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// From the middle of the scoreboard to the middle of a side's name and bar.
constexpr float kSideColumn = 220;
// With its middle at 220, a column runs from 127 to 313 on either side. The score display ends at
// 118, so the two stay 9 apart.
constexpr float kSideWidth = 186;
/// Far enough for the banner to start outside the widest window.
constexpr float kBannerReach = 2400;

// Makes one light per kick and returns a setter for each, in kick order from left to right. The
// setters refer to the plates, so they must not be called once the board is gone.
std::vector<PictureSlot> AddLights(Parent board, float side) {
  Layout& row = AddRow(board, "lights", 3).At(side * kSideColumn, -24).Sized(kSideWidth, 40);
  std::vector<PictureSlot> lights;
  for (int kick = 0; kick < PenaltyController::kKicksPerSide; ++kick) {
    Plate& light =
        AddPlate(row, "light", {.radius = kRound, .sheen = 0.4f, .outline = 4, .outlineColor = kOutline})
            .Sized(35);
    // Result 0 shows sand, 1 green and 2 red. Any other number makes `at` throw.
    lights.emplace_back([&light](int result) { light.color = std::array{kSand, kGreen, kRed}.at(result); });
  }
  return lights;
}

// Builds the time bar of one side in the place where a penalty match has its lights, and returns
// the fill for the scoreboard to drive.
Graphic& AddTimeBar(Parent board, const char* name, float side) {
  const BarParts bar = Bar(board, name, kGreen);
  // The scale mirrors the right bar: side -1 gives a scale of 1, and side 1 gives -1. The two bars
  // therefore run in opposite directions, symmetric about the score.
  bar.track.At(side * kSideColumn, -24).Sized(kSideWidth, 40).Owner().SetLocalScale({-side, 1, 1});
  // In the mirrored bar a text would read backwards.
  bar.text.Hidden();
  return bar.fill;
}

// Builds one banner on the object it is given. The parts are added from back to front: rays, band,
// balls, then text.
void BuildGoalPlane(Object& object) {
  Box& banner = object.Add<Box>().Sized(1000, 300);
  Turn(AddImage(banner, "rays", "rays").Tinted(kGold.Lighter(0.4f)).Sized(900), 50);
  AddPlate(banner, "band",
           {.color = kOrange,
            .radius = kRound,
            .sheen = 0.4f,
            .lip = 16,
            .outline = 9,
            .outlineColor = kCream,
            .shadow = 18})
      .Inset(0, 30, 0, 30);
  // Each ball covers 285 to 475 from the middle, inside the banner's half width of 500. The text
  // below has insets of 230, so it ends at 270 and stays clear of both balls.
  for (const float side : {-1.0f, 1.0f})
    Turn(AddImage(banner, "ball", "soccer_ball").At(side * 380, 4).Sized(190), 300);
  AddLabel(banner, "goalText", Localised("SoccerGoal"), OnColor(150, kRed))
      .Inset(230, 30, 230, 46)
      .Owner()
      .Add<HeartBeatAnimationEffect>()
      .intensity = 1.1f;
}

/// A tall card would otherwise touch the top of a wide window with its ribbon.
void Lower(const Popup& card) { card.Root().Find("card")->Get<Box>().At(0, -30); }

// Adds one line of the summary table and points `first` and `second` at the labels for the two
// sides. Both start empty. With the name "Goals" the labels are called "uiP1Goals" and
// "uiP2Goals".
void AddSummaryRow(Parent table, const char* key, const std::string& name, Ref<Label>& first,
                   Ref<Label>& second) {
  Plate& row = AddPlate(table, "row", Well(kRound)).Wide(66);
  // The numbers are 160 wide with their middle 120 from the edge, so they end at 200; the inset of
  // 210 keeps the caption out of them.
  AddLabel(row, "caption", Localised(key), Heading(36)).Inset(210, 4, 210, 4);
  first = AddLabel(row, "uiP1" + name, "", Heading(46)).At(Anchor::Left, 120, 0).Sized(160, 66);
  second = AddLabel(row, "uiP2" + name, "", Heading(46)).At(Anchor::Right, -120, 0).Sized(160, 66);
}

/// Shows a team as it is dressed on the table, when it plays against the first side.
PictureSlot AsAwaySide(const FlagBadge& badge) {
  // `show` is copied, so the badge struct may go out of scope, but the rim is held by reference
  // and must outlive the function. The first side's flag is read on each call, so the rim follows
  // a flag that was changed in the meantime.
  return [show = badge.show, &rim = badge.frame.Owner().Find("rim")->Get<Plate>()](int team) {
    show(team);
    rim.color = AwayKit(team, soccer_keys::PlayerFlag.Get());
  };
}

}  // namespace

Box& AddScoreboard(Parent canvas, GlobalGameManager& referee) {
  Box& board = AddBox(canvas, "scoreboard").Sized(880, 150);
  // A copy of the card style, so the flatter lip and shadow stay with this board.
  PlateStyle sheet = Card(kRound);
  sheet.lip = 8;
  sheet.shadow = 8;
  AddPlate(board, "sheet", sheet).Inset(0, 8, 0, 8);
  auto& scoreboard = board.Owner().Add<Scoreboard>();
  scoreboard.gameController = referee;

  Plate& display =
      AddPlate(board, "display",
               {.color = kNight, .radius = 34, .sheen = 0.16f, .outline = 6, .outlineColor = kOutline})
          .Sized(236, 150);
  AddLabel(display, "dash", ":", Heading(56, kGold)).At(0, 24).Sized(30, 90);
  scoreboard.playerGoalsText =
      AddLabel(display, "playerGoalsText", "0", Heading(74, kWhite)).At(-58, 20).Sized(92, 100);
  scoreboard.opponentGoalsText =
      AddLabel(display, "opponentGoalsText", "0", Heading(74, kWhite)).At(58, 20).Sized(92, 100);
  scoreboard.timeText = AddLabel(display, "timeText", "", Heading(30, kGold)).At(0, -44).Sized(200, 44);
  scoreboard.playerOneName =
      AddLabel(board, "playerOneName", "", Heading(34)).At(-kSideColumn, 26).Sized(kSideWidth, 50);
  scoreboard.playerTwoName =
      AddLabel(board, "playerTwoName", "", Heading(34)).At(kSideColumn, 26).Sized(kSideWidth, 50);

  const FlagBadge home = AddFlagBadge(board, "homeFlag", 108);
  const FlagBadge away = AddFlagBadge(board, "awayFlag", 108);
  home.frame.At(-373, 2);
  away.frame.At(373, 2);
  home.show(soccer_keys::PlayerFlag.Get());
  // The away badge is set through the wrapper, so its rim takes the colour of the kit that team
  // wears against the first side. The home badge needs no such adjustment.
  AsAwaySide(away)(soccer_keys::SecondSideFlag());

  // The referee must have its penalty controller before this call, since its presence picks the
  // layout. A penalty match gets lights for its kicks; any other match gets the two time bars in
  // the same spot.
  if (referee.penaltyController) {
    referee.penaltyController->player1Lights = AddLights(board, -1);
    referee.penaltyController->player2Lights = AddLights(board, 1);
  } else {
    scoreboard.p1TimeBar = AddTimeBar(board, "p1TimeBar", -1);
    scoreboard.p2TimeBar = AddTimeBar(board, "p2TimeBar", 1);
  }
  return board;
}

void AddGoalBanner(Parent canvas, GlobalGameManager& referee) {
  referee.goalPlaneTrack = AddBox(canvas, "goalPlaneTrack").Owner();
  // Hands over the builder, not a finished banner, so nothing of it is drawn until the referee has
  // one built.
  referee.goalPlane = BuildGoalPlane;
  // A banner 1000 wide with its middle at 2400 has its near edge at 1900, so it stays out of sight
  // until half the window is wider than that.
  referee.goalPlaneReach = kBannerReach;
}

// Returns the button without a handler; its name is what a listener has to go by.
Button& AddPauseButton(Parent canvas) {
  return RoundButton(canvas, "PauseBtn", "pause", kOrange).At(Anchor::TopRight, -84, -92).Sized(124);
}

Popup AddPausePanel(Parent canvas) {
  Popup card(canvas, "pausePlane", Localised("SoccerPaused"), kTeal, 760);
  // With the cross hidden, the panel is left through its buttons: resume here, and those the
  // caller adds to the body of the returned popup.
  card.Close().Hidden();
  Lower(card);
  Showcase(card.Body(), "ballPicture", "soccer_ball", 200);
  FreeButton(card.Body(), "ResumeBtn", Localised("SoccerResume")).Sized(520, 136);
  return card;
}

// Builds the end-of-match panel with an empty title and picture; both are filled in when the
// referee reports the outcome through `statusTextureObject`. The popup is returned so that the
// caller can add the buttons.
Popup AddResultPanel(Parent canvas, GlobalGameManager& referee) {
  Popup card(canvas, "gameStatusPlane", "");
  card.Close().Hidden();
  // The title gets a name of its own, so it can be told apart from the titles of other popups on
  // the same canvas.
  card.Title().Owner().SetName("resultTitle");
  Lower(card);
  auto& summary = card.Add<GameSummaryManager>();

  Box& top = Showcase(card.Body(), "statusTextureObject", "", 240);
  const FlagBadge home = AddFlagBadge(top, "uiP1Flag", 170, true);
  const FlagBadge away = AddFlagBadge(top, "uiP2Flag", 170, true);
  home.frame.At(Anchor::Left, 120, 0);
  away.frame.At(Anchor::Right, -120, 0);
  // The summary gets functions, not badges: it passes a team number, and the second side's rim is
  // coloured to match the kit on the table.
  summary.uiP1.flag = home.show;
  summary.uiP2.flag = AsAwaySide(away);

  Layout& table = AddColumn(card.Body(), "summary", 10).Wide(0).Hugging();
  AddSummaryRow(table, "SoccerGoals", "Goals", summary.uiP1.goals, summary.uiP2.goals);
  AddSummaryRow(table, "SoccerShots", "Shoots", summary.uiP1.shoots, summary.uiP2.shoots);
  AddSummaryRow(table, "SoccerPasses", "Pass", summary.uiP1.pass, summary.uiP2.pass);
  AddSummaryRow(table, "SoccerShotsAtGoal", "ShootsToGate", summary.uiP1.shootsToGate,
                summary.uiP2.shootsToGate);

  referee.gameStatusPlane = card.Root();
  // Title and picture are captured by reference. Both belong to the card in the scene, so the
  // function stays usable after this builder returns, for as long as the card exists.
  referee.statusTextureObject = [&title = card.Title(),
                                 &picture = top.Owner().Find("picture")->Get<Image>()](int mode) {
    // The mode is the position in this list and must lie between 0 and 4. Mode 0 gives the win
    // text with a trophy, mode 3 says that player 2 wins, and mode 4 is a draw.
    const std::pair<Caption, Sprite> modes[] = {{Localised("SoccerYouWin"), "trophy"},
                                                {Localised("SoccerYouLose"), "😢"},
                                                {Localised("SoccerPlayerWins", 1), "trophy"},
                                                {Localised("SoccerPlayerWins", 2), "trophy"},
                                                {Localised("SoccerDraw"), "🤝"}};
    title.SetText(modes[mode].first);
    picture.sprite = modes[mode].second;
  };
  return card;
}

// Builds the panel with one tile per formation and returns the component that handles the choice,
// which lives on the card.
IngameFormation& AddFormationPicker(Parent canvas) {
  Popup card(canvas, "formationPlane", Localised("SoccerFormation"), kTeal, 1560);
  card.Close().Hidden();
  card.Root().Find("ribbon")->Get<Box>().Sized(720, 136);
  auto& picker = card.Add<IngameFormation>();
  picker.requestByLabel = Paragraph(card.Body(), "requestByLabel", "", 60);
  Layout& row = AddRow(card.Body(), "formations", 20).Wide(350);
  for (int formation = 0; formation < FormationManager::kFormations; ++formation) {
    // Names count from one while the formations count from zero: formation 0 becomes
    // "BtnFormation-01".
    Plate& tile = AddPlate(row, fmt::format("BtnFormation-{:02}", formation + 1), Tile()).Sized(274, 350);
    AddImage(tile, "picture", FormationPicture(formation)).At(0, 38).Sized(234);
    AddLabel(tile, "text", FormationManager::GetFormationString(formation), Heading(42))
        .At(0, -120)
        .Sized(250, 64);
    // Added in formation order, so a position in this list is the number of the formation. The
    // whole tile acts as the button.
    picker.availableFormationButtons.emplace_back(tile.Owner().Add<Button>().Owner());
  }
  // The tick begins on the first tile, so there must be at least one formation. It is a child of
  // that tile and takes its position from the tile's corner.
  Plate& tick = AddPlate(*picker.availableFormationButtons.front(), "tickGo", Raised(kGold, kRound));
  AddImage(tick.At(Anchor::TopRight, -30, -26).Sized(96), "check", "check").Inset(16, 12, 16, 22);
  picker.tickGo = tick.Owner();
  FreeButton(card.Actions(), "BtnDone", Localised("SoccerDone"));
  // Comes after the loop, so the tiles are already in the row when the picker starts to listen to
  // it.
  picker.ListenTo(row.Owner());
  return picker;
}

}  // namespace pelvaro
