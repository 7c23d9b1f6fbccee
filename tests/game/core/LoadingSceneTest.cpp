/*
 * Follows the loading scene from launch to GamePlayNew: how long it takes, which launch events it
 * reports, and what happens when the remote test data does not arrive.
 */
#include "game/core/LoadingScene.h"

#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

class Loading : public Playing {};

TEST_F(Loading, AFreshLaunchReachesTheGameWithinThreeSecondsWithTheStoryOff) {
  Preset("IsIntroCompleted", 0);
  Tune("is_show_story", 0);
  Launch();
  Wait(1);
  Look("loading");
  ExpectTextsFitInEveryLanguage();
  Wait(2);
  EXPECT_EQ(Scenes::CurrentName(), "GamePlayNew");
  EXPECT_FALSE(IsShowing("loadObject"));
}

TEST_F(Loading, TheInstallIsReportedOnceAndEveryLaunchIsCounted) {
  EnterGame();
  const int launchLines = CountEvents("\"app_launch\""), installLines = CountEvents("\"app_install\"");
  EXPECT_GT(installLines, 0);
  Relaunch();
  // One launch may write several lines, so the test compares multiples of the first launch's count
  // instead of fixed numbers.
  EXPECT_EQ(CountEvents("\"app_launch\""), 2 * launchLines);
  EXPECT_EQ(CountEvents("\"app_install\""), installLines);
  EXPECT_EQ(Store::Current().GetInt("session_count"), 2);
}

TEST_F(Loading, WithNoAnswerItGoesOnAfterTwelveSeconds) {
  Launch("singletonScene");
  FirebaseAbTesting::Instance()->SetEnabled(false);
  Wait(12.9);
  EXPECT_TRUE(Log::Contains("AB data loading timed out after 12 seconds."));
  // A timeout also counts as finished, which lets the loading go on; the scene changes shortly
  // after, between 12.9 and 13.2 seconds.
  EXPECT_TRUE(FirebaseAbTesting::Instance()->IsLoadFinished());
  EXPECT_EQ(Scenes::CurrentName(), "singletonScene");
  Wait(0.3);
  EXPECT_EQ(Scenes::CurrentName(), "GamePlayNew");
}

}  // namespace
}  // namespace pelvaro
