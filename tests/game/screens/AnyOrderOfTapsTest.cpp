/*
 * Taps random reachable controls, then lets the bot play until the screen is free again, and fails
 * if it stays blocked. The test parameter seeds the Dice behind each pick and pause, so a failing
 * seed can be run again by itself. Rounds share one running game except where a relaunch falls
 * between them, so leftovers of one round carry into the next.
 */
#include "engine/scene/Random.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"
#include "playtest/Bot.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

class AnyOrderOfTaps : public Playing, public testing::WithParamInterface<int> {
 protected:
  void TapAnything(Dice& dice) {
    const std::vector<Seen> controls = ReachableControls();
    if (!controls.empty()) TryTap(dice.Pick(controls).name);
    // Mostly in the middle of some animation.
    Wait(dice.Value() < 0.9f ? dice.Range(0.0f, 0.4f) : 3);
  }

  static bool IsScreenFree() {
    return GameManager::Instance() && !ForemostPanel() && Gui().isStackEmpty && !Economy().isPanelOpen &&
           Reach("coinsButton") && LayerManager::Instance()->cameraController->mobileTouchCamera->IsEnabled();
  }
};

TEST_P(AnyOrderOfTaps, LeavesAScreenThatCanBeClearedAndTheCameraFree) {
  constexpr int kRounds = 8, kTapsPerRound = 40, kTurnsToClear = 60;
  Dice dice(GetParam());
  for (const char* done :
       {"IsTutorialCompleted", "IsDiamondsBoosterGuideDone", "IsGemGuideTutorialDone", "NotShowAgain"})
    Preset(done, 0);
  for (const char* feature :
       {"is_vip_subscription_active", "is_Limited_offer_active", "is_offline_earning_active"})
    Tune(feature, 1);
  EnterGame();

  for (int round = 0; round < kRounds; ++round) {
    for (int tap = 0; tap < kTapsPerRound; ++tap) TapAnything(dice);
    // The bot gets at most 60 turns of 0.5, and stops at the first turn that finds the screen
    // free.
    for (int turn = 0; turn < kTurnsToClear && !IsScreenFree(); ++turn) Autoplay(*this, 0.5);
    // The picture has to come before the assertion, which ends the test on failure.
    if (!IsScreenFree()) Look(fmt::format("stuck-{}", GetParam()));
    ASSERT_TRUE(IsScreenFree()) << "after round " << round;
    // Relaunches follow rounds 1, 3, 5 and 7, so each launch takes two rounds of taps.
    if (round % 2 == 1) Relaunch(600);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnyOrderOfTaps, testing::Range(1, 4));

}  // namespace
}  // namespace pelvaro
