
/*
 * Plays a match over the running city and checks that leaving it restores what the match changed.
 * The fixture starts the match from the stadium's play button and remembers the camera, its
 * controls and its position. ExpectCityIsBack, called after the exit button, compares against them
 * and also checks gravity, time scale and volume.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/soccer/SoccerTest.h"
#include "game/soccer/match/GlobalGameManager.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"

using namespace engine;
using namespace pelvaro;
using namespace soccer_keys;

namespace {

/// A match begun at the play button over the stadium.
class SoccerInStadium : public SoccerTest {
 protected:
  SoccerInStadium() {
    Preset("LiveStadium", 1);
    EnterGame();
    Wait(1.2);
    camera = Camera::Main();
    controls = LayerManager::Instance()->cameraController->mobileTouchCamera;
    const Vec3 stadium = Economy().staduimPlayBtn->Position();
    // The boundary has to include the stadium for the camera to stay over it, where the tap can
    // reach the button.
    controls->boundaryMin = {stadium.x, stadium.z};
    controls->Owner().SetPosition(controls->PositionFor({stadium.x, 0, stadium.z}, 100));
    Frames();
    // Taken before the tap, as the camera must be back here after the match.
    viewpoint = camera->Owner().Position();
    Tap("staduimPlayBtn");
    Wait(1.2);
  }

  void ExpectCityIsBack() {
    Wait(6);
    EXPECT_EQ(Scenes::Root().Find("footBallField"), nullptr);
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
    EXPECT_TRUE(controls->IsEnabled());
    EXPECT_LT(glm::distance(camera->Owner().Position(), viewpoint), 0.1f) << "flicks panned the city";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Audio::Current().ListenerVolume(), 1);
    EXPECT_EQ(camera, Camera::Main());
    EXPECT_TRUE(Reach("employeeEarningButton"));
  }

  Ref<Camera> camera;
  Ref<TouchCamera> controls;
  Vec3 viewpoint{0};
};

TEST_F(SoccerInStadium, AWholeMatchIsPlayedUprightInTheTallWindow) {
  // The two ends of the table lie at least 690 apart in screen y, so the pitch stands upright.
  EXPECT_GT(PixelOf({-18.8f, -1, 0}).y, 840);
  EXPECT_LT(PixelOf({-18.8f, -1, 0}).y, 890) << "the ad banner would cover a disc in the goal";
  EXPECT_LT(PixelOf({18.8f, -1, 0}).y, 150);
  const Vec3 unit = Named("Player-5").LocalPosition();
  Input::Current().Press(PixelOf(unit));
  Input::Current().Move(PixelOf(unit + Vec3{-2.6f, -1.1f, 0}));
  Wait(9);
  Look("stadium_aiming");
  ExpectTextsFitInEveryLanguage();
  // Back on the unit the pull is zero, so this ends the aim without a shot.
  Input::Current().Release(PixelOf(unit));
  Frames();

  for (int turn = 0; turn < 600 && AwaitFlick(); ++turn) ShootAtGoal();
  EXPECT_EQ(std::max(Match().player.goals, Match().opponent.goals), 11);
  Wait(1);
  Look("stadium_result");
  EXPECT_GT(LayerManager::Instance()->layersCompleted, 5);
  Tap("ExitBtn");
  ExpectCityIsBack();
}

TEST_F(SoccerInStadium, LeavingWhilePausedInMidGoalBooksTheLeadAndUndoesThePause) {
  PutBallIn(Side::First);
  Wait(0.8);
  Look("stadium_goal");
  // A restart here would wipe out the 1:0 lead that the exit below has to book as a win.
  Key("R");
  Step("PauseBtn");
  EXPECT_EQ(Audio::Current().ListenerVolume(), 0);
  Look("stadium_pause");
  Tap("ExitBtn");
  ExpectCityIsBack();
  EXPECT_EQ(PlayerWins.Get(), 1);
}

TEST_F(SoccerInStadium, RestartingBeginsAFreshMatchAndAWinIsBookedOnce) {
  PutBallIn(Side::Second);
  Step("PauseBtn");
  Step("ResetBtn");
  ASSERT_TRUE(AwaitFlick());
  EXPECT_EQ(TextOf("opponentGoalsText"), "0");
  // Restarting at 0:1 down books no win. Further on, the exit must not add a second one to that of
  // the finished match.
  EXPECT_FALSE(PlayerWins.Exists());

  Score(Side::First, 11);
  Wait(0.5);
  Tap("ExitBtn");
  ExpectCityIsBack();
  EXPECT_EQ(PlayerWins.Get(), 1);
  EXPECT_EQ(PlayerMoney.Get(), 100);
}

}  // namespace
