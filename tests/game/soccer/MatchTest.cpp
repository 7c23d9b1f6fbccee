/*
 * Plays table soccer matches through simulated drags and checks the rules of turns, goals, aiming,
 * formations, pausing and the shoot-out. KickOff stores the mode and loads a scene; from then on
 * the tests wait for a turn and flick a unit, or place the ball and units by hand to force a
 * situation. The outcome is read from the one match state that Match() returns, from labels and
 * from stored keys.
 */
#include "art/soccer/PitchPlan.h"
#include "engine/input/Input.h"
#include "engine/scene/Random.h"
#include "game/soccer/FormationManager.h"
#include "game/soccer/SoccerScenes.h"
#include "game/soccer/SoccerTest.h"
#include "game/soccer/match/GlobalGameManager.h"

using namespace engine;
using namespace pelvaro;
using namespace soccer_keys;

namespace {

class SoccerMatch : public SoccerTest {
 protected:
  // The mode is stored before the scene is loaded, so that the match begins in the mode asked for.
  void KickOff(int gameMode = MatchState::kAgainstComputer, std::string_view scene = soccer_scenes::kMatch) {
    Launch(std::string(soccer_scenes::kMenu));
    GameMode.Set(gameMode);
    Scenes::Load(scene);
    Wait(1.2);
  }

  static std::vector<Object*> Pieces() {
    std::vector<Object*> pieces;
    for (const Rigidbody* body : Scenes::FindAll<Rigidbody>()) pieces.push_back(&body->Owner());
    return pieces;
  }

  /// Whether a piece is on the pitch or in a goal, but for the little that a hard hit sinks into a wall.
  static bool IsOnTable(const Object& piece) {
    using namespace pitch_plan;
    constexpr float kGive = 0.25f;
    const float radius = piece.Get<Collider>().shape.halfExtents.x - kGive;
    // Taking absolute values about the pitch centre at y = -0.9 folds the four quarters into one,
    // so one goal post stands for all four.
    const Vec2 p = glm::abs(Vec2{piece.LocalPosition()} - Vec2{0, -0.9f});
    // The two parts are the way left to the goal line and to the post, or zero once past it, so
    // the length is the distance to the wall beside the goal. A centre inside that wall gives 0
    // and fails.
    const Vec2 fromFlank = glm::max(Vec2{kHalfLength - p.x, kGoalHalfWidth - p.y}, 0.0f);
    return p.y + radius <= kHalfWidth && p.x + radius <= kHalfLength + kGoalDepth &&
           glm::length(fromFlank) >= radius;
  }
};

TEST_F(SoccerMatch, IsPlayedByDragsToTheEleventhGoalAndBothSidesScore) {
  KickOff();
  Look("match");
  ExpectTextsFitInEveryLanguage();
  for (int turn = 0; turn < 600 && AwaitFlick(); ++turn) ShootAtGoal();
  Wait(1);

  ASSERT_TRUE(Match().gameIsFinished);
  const int ours = Match().player.goals, theirs = Match().opponent.goals;
  EXPECT_EQ(std::max(ours, theirs), 11);
  EXPECT_GT(std::min(ours, theirs), 0);
  EXPECT_EQ(TextOf("resultTitle"), ours > theirs ? "You win!" : "You lose");
  EXPECT_EQ(TextOf("uiP2Goals"), std::to_string(theirs));
  EXPECT_EQ(TextOf("timeText"), "01 : 00");
  EXPECT_EQ(PlayerMoney.Get(), ours > theirs ? 100 : 0);
  Look("result");
  ExpectTextsFitInEveryLanguage();
}

TEST_F(SoccerMatch, TenAllPlaysOnAndTwoPlayersBookNothing) {
  KickOff(MatchState::kTwoPlayers);
  Score(Side::First, 10);
  // The side that concedes gets the next turn, so the tenth goals hand it first to the second side
  // and then back.
  EXPECT_TRUE(Match().opponentsTurn);
  Score(Side::Second, 10);
  EXPECT_TRUE(Match().playersTurn && !Match().gameIsFinished);
  for (int turn = 0; turn < 200 && AwaitFlick(); ++turn) ShootAtGoal();

  ASSERT_TRUE(Match().gameIsFinished);
  EXPECT_EQ(TextOf("resultTitle"), Match().player.goals == 11 ? "Player 1 wins!" : "Player 2 wins!");
  EXPECT_FALSE(PlayerWins.Exists());
}

TEST_F(SoccerMatch, OverAThousandFullFlicksNothingLeavesTheTableAndEveryGoalCountsOnce) {
  KickOff(MatchState::kTwoPlayers);
  Dice dice(7);
  int entered = 0, counted = 0;
  for (int flick = 0; flick < 1000; ++flick) {
    ASSERT_TRUE(AwaitFlick());
    const auto units =
        Scenes::FindAllByTag(Match().playersTurn ? soccer_tags::kPlayer : soccer_tags::kPlayer2);
    // Odd flicks aim at the goal, even ones send a random unit of the side to move in a random
    // direction.
    flick % 2 ? ShootAtGoal() : Flick(*dice.Pick(units), dice.InUnitSphere());
    ASSERT_TRUE(Match().shootHappened || Match().goalHappened) << flick;

    const auto pieces = Pieces();
    const Object& ball = Ball().Owner();
    float deepest = 0;
    while (!Match().canShoot || Match().goalHappened) {
      Frames();
      for (const Object* piece : pieces) {
        // Units that are lining up have their colliders off and may pass outside the bounds.
        const bool isLiningUp = !piece->Get<Collider>().IsEnabled();
        ASSERT_TRUE(isLiningUp || IsOnTable(*piece)) << piece->Name() << " after flick " << flick;
      }
      deepest = std::max(deepest, std::abs(ball.LocalPosition().x));
    }
    // Reading and zeroing both scores gives the goals of this flick alone and keeps the match from
    // ending at eleven before the thousand flicks are done.
    const int goals = std::exchange(Match().player.goals, 0) + std::exchange(Match().opponent.goals, 0);
    const bool whollyIn = deepest > pitch_plan::kHalfLength + pitch_plan::kBallRadius;
    // A ball whose centre is past the line by less than its radius may or may not have scored.
    // Before the line no goal is allowed, and beyond it one at most.
    ASSERT_LE(goals, deepest > pitch_plan::kHalfLength ? 1 : 0) << flick;
    entered += whollyIn;
    counted += whollyIn ? goals : 0;
  }
  EXPECT_GT(entered, 20);
  EXPECT_EQ(counted, entered);
}

// A unit of pull gives 10.8 of impulse: 0.77 gives 8.316 and 1.5 gives 16.2. A pull of 5 stops at
// 32.4, as a pull of 3 would, and 0.73 is too short to shoot at all.
TEST_F(SoccerMatch, TheLengthOfTheDragSetsThePowerUpToALimit) {
  const struct {
    float pull, impulse;
    int shoots, passes;
  } cases[] = {{0.73f, 0, 0, 0}, {0.77f, 8.316f, 0, 1}, {1.5f, 16.2f, 0, 1}, {5, 32.4f, 1, 0}};
  for (const auto& [pull, impulse, shoots, passes] : cases) {
    KickOff();
    Object& unit = Named("Player-2");
    Flick(unit, {1, 0}, pull);
    const auto& body = unit.Get<Rigidbody>();
    // One physics step may have slowed it already.
    EXPECT_NEAR(body.Velocity().x * body.mass, impulse * 0.985f, impulse * 0.02f) << pull;
    EXPECT_EQ(Match().player.shoots, shoots);
    EXPECT_EQ(Match().player.passes, passes);
    EXPECT_EQ(Match().canShoot, impulse == 0);
    EXPECT_FALSE(IsShowing("arrowPlane"));
    Quit();
  }
}

TEST_F(SoccerMatch, ATurnThatRunsOutTakesTheAimAwayAndTheComputerShoots) {
  KickOff();
  const Vec3 unit = Named("Player-4").LocalPosition();
  Input::Current().Press(PixelOf(unit));
  Input::Current().Move(PixelOf(unit + Vec3{-2.6f, 1.1f, 0}));
  Wait(8);
  EXPECT_TRUE(IsShowing("arrowPlane"));
  Look("aiming");
  // With the 1.2 s of KickOff and the 8 s above this makes 19.7 s, just inside the turn; the next
  // 0.6 s carries it past 20 s.
  Wait(10.5);
  EXPECT_TRUE(Match().playersTurn);
  Wait(0.6);
  EXPECT_TRUE(Match().opponentsTurn);
  EXPECT_FALSE(IsShowing("arrowPlane"));

  Input::Current().Release(PixelOf(unit - kRight * 3.0f));
  Wait(1.2);
  EXPECT_EQ(Match().player.shoots, 0);
  EXPECT_EQ(Match().opponent.shoots, 1);
  EXPECT_TRUE(Log::Contains("Opponent-Player-5 shot the ball with a power of 39.3"));
}

TEST_F(SoccerMatch, TheComputerCutsTheBallTowardsGoalWithItsNearestUnitBehindIt) {
  KickOff();
  ASSERT_TRUE(WaitUntil([] { return Match().opponentsTurn; }));
  Ball().Owner().SetLocalPosition({5.5f, -1, -0.5f});
  Object& shooter = Named("Opponent-Player-2").SetLocalPosition({9.5f, 1.5f, -0.5f});
  ASSERT_TRUE(WaitUntil([] { return Match().shootHappened; }));
  // The aim is 0.625 below the ball's centre. The shooter comes from above, so meeting the ball
  // off centre sends it flatter towards the goal at negative x.
  const Vec3 aim = Direction(Vec3{5.5f, -1 - 1 / 1.6f, -0.5f} - shooter.LocalPosition());
  EXPECT_LT(glm::distance(Direction(shooter.Get<Rigidbody>().Velocity()), aim), 0.001f);
}

TEST_F(SoccerMatch, ABallThatRollsInWhileTheComputerThinksCallsItsShotOff) {
  KickOff();
  ASSERT_TRUE(WaitUntil([] { return Match().opponentsTurn; }));
  Score(Side::Second);
  EXPECT_EQ(Match().opponent.shoots, 0);
  EXPECT_EQ(Match().opponent.shootToGate, 1);
  EXPECT_TRUE(Match().playersTurn);
}

TEST_F(SoccerMatch, TheChosenFormationIsStoredAndTakenAfterTheNextGoal) {
  KickOff(MatchState::kTwoPlayers);
  Step("P2-newFormationButton");
  Step("BtnFormation-04");
  EXPECT_EQ(TextOf("requestByLabel"), "(Player 2)");
  Look("formation");
  ExpectTextsFitInEveryLanguage();
  Step("BtnDone");
  // The buttons count from 1 and the stored formation from 0.
  EXPECT_EQ(Player2Formation.Get(), 3);

  PutBallIn(Side::First);
  Wait(0.8);
  Look("goal");
  // This flick falls in the pause after the goal: it must neither count as a shot nor leave the
  // unit out of its place.
  Flick(Named("Player-3"), {1, 0});
  ASSERT_TRUE(AwaitFlick());
  EXPECT_EQ(Match().player.shoots, 0);
  EXPECT_LT(glm::distance(Named("Player_2-2").LocalPosition(), Vec3{11, 4.75f, -0.5f}), 0.001f);
  EXPECT_LT(glm::distance(Named("Player-3").LocalPosition(), FormationManager::GetPositionInFormation(0, 2)),
            0.001f);
}

TEST_F(SoccerMatch, PausingStopsTheTurnAndRestartingFromThePauseRunsAgain) {
  KickOff();
  Score(Side::Second);
  Step("PauseBtn");
  // Thirty seconds is longer than a turn, so a clock that still ran would have passed the turn on.
  Wait(30);
  EXPECT_TRUE(Match().playersTurn);
  Look("pause");
  ExpectTextsFitInEveryLanguage();
  Step("RestartBtn");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(TextOf("opponentGoalsText"), "0");

  Key("P");
  Wait(0.5);
  Open("MenuBtn", soccer_scenes::kMenu);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SoccerMatch, AShootOutRunsTenKicksAndTheDraggedKeeperSaves) {
  KickOff(MatchState::kAgainstComputer, soccer_scenes::kPenalty);
  Input& input = Input::Current();
  for (int kick = 0; kick < 5; ++kick) {
    ASSERT_TRUE(AwaitFlick());
    Flick(Named("Player-1"), {5, kick % 2 ? 0.33f : -0.33f});
    ASSERT_TRUE(WaitUntil([] { return Match().opponentsTurn; }));
    Wait(1);
    if (kick == 3) Look("penalty");

    input.Press(PixelOf(Named("Player-1").LocalPosition()));
    Frames();
    // The finger goes far beyond the goal; the keeper holds its x of 13 and stops at a y of 6.
    input.Move(PixelOf({9, 30, -0.5f}));
    Frames(2);
    EXPECT_EQ(Named("Player-1").LocalPosition(), Vec3(13, 6, -0.5f));
    while (Match().opponentsTurn && Match().IsBallInPlay()) {
      input.Move(PixelOf(Ball().Owner().LocalPosition()));
      Frames();
    }
    input.Release({});
    Frames(2);
    EXPECT_EQ(Match().player.shoots, kick + 1) << "letting go of the keeper is no kick";
  }
  ASSERT_TRUE(WaitUntil([] { return IsShowing("gameStatusPlane"); }, 5));
  EXPECT_EQ(Match().player.shoots + Match().opponent.shoots, 10);
  EXPECT_EQ(Match().opponent.goals, 0);
  EXPECT_GT(Match().player.goals, 0);
  EXPECT_EQ(TextOf("resultTitle"), "You win!");
  // Staying on the result must not book the win again.
  Wait(10);
  EXPECT_EQ(PlayerWins.Get(), 1);
}

}  // namespace
