/*
 * Throws random input at the game and checks that it stays playable. The seed drives both the dice
 * and the game's own setup, and picks the saved city to start from. Play runs in rounds of random
 * actions, with the balances checked after each action. At the end of a round the bot has to lead
 * back to a free main screen. A clean quit in between also compares the progress from before and
 * after.
 */
#include <cmath>
#include <cstdlib>

#include "engine/scene/Random.h"
#include "engine/scene/Screen.h"
#include "game/construction/ConstructionManager.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"
#include "playtest/Bot.h"
#include "playtest/Savegames.h"
#include "support/GameTest.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

int NumberFromEnvironment(const char* name, int usual) {
  // Only an unset variable falls back to `usual`; text that does not begin with a number reads as
  // 0.
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : usual;
}

/// What a clean quit must not lose.
struct Progress {
  static Progress Now() {
    const GameManager& economy = *GameManager::Instance();
    return {economy.totalMoney.ToDouble(),
            economy.totalDiamonds,
            {economy.currentLevel, economy.countIndex, economy.speedIndex, economy.earningIndex,
             ConstructionManager::Instance()->CountFinishedBuildings()}};
  }

  double money = 0;
  int gems = 0;
  std::vector<int> steps;
};

/// A player who does anything at all, with everything switched on. The seed also decides how far the city has
/// come. For a longer hunt set PELVARO_SEEDS and PELVARO_MINUTES.
class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
 protected:
  RandomPlay() : dice(GetParam()) {
    automaticAds = true;
    options.setup.seed = GetParam();
    // The remainder by 3 picks the start, so the usual seeds 1, 2 and 3 cover all of them: 1
    // leaves the store untouched, 2 has 30 parts finished, 3 has the whole city.
    if (GetParam() % 3 != 1)
      WithStore([](Store& store) {
        savegames::CityUnderWay(store, 20, GetParam() % 3 == 0 ? savegames::kAllParts : 30);
      });
  }

  static bool InGame() { return GameManager::Instance() && ConstructionManager::Instance()->isBuildingSpawn; }
  static bool IsScreenFree() {
    const auto& gui = GamePlayGui::Instance();
    return gui && !ForemostPanel() && gui->isStackEmpty && !GameManager::Instance()->isPanelOpen &&
           Reach("coinsButton") && LayerManager::Instance()->cameraController->mobileTouchCamera->IsEnabled();
  }
  Vec2 AnyPixel() { return Screen::Current().size * Vec2{dice.Value(), dice.Value()}; }

  void DoAnything() {
    const float roll = dice.Value();
    // One roll decides, and the bounds add up: a drag takes 0.78 to 0.92, so 14 in 100 actions,
    // while quitting or killing shares the last 1 in 100.
    if (roll < 0.70f) {
      const std::vector<Seen> controls = ReachableControls();
      if (!controls.empty()) TryTap(dice.Pick(controls).name);
    } else if (roll < 0.78f) {
      Tap(AnyPixel());
    } else if (roll < 0.92f) {
      Drag(AnyPixel(), AnyPixel(), dice.Range(0.05f, 0.4f));
    } else if (roll < 0.95f) {
      Scroll(AnyPixel(), dice.Range(-8.0f, 8.0f));
    } else if (roll < 0.96f) {
      Type("Zoë");
    } else if (roll < 0.98f) {
      Autoplay(*this, 5);
    } else if (roll < 0.99f) {
      // The dice give the exponent, so short and long absences both turn up: 0 is one second, 2 is
      // 100 seconds, 5.5 is about 3.7 days.
      Away(std::pow(10, dice.Range(0.0f, 5.5f)));
    } else {
      dice.Value() < 0.5f ? QuitAndReturn() : KillAndReturn();
    }
    // Mostly in the middle of some animation.
    Wait(dice.Value() < 0.9f ? dice.Range(0.0f, 0.4f) : 3);
  }

  void KillAndReturn() {
    Kill();
    Away(dice.Range(0, 7200));
    Launch();
  }

  void QuitAndReturn() {
    // Outside the game scene there is no progress to read, and the quit is then made without a
    // comparison.
    const auto before = InGame() ? std::optional(Progress::Now()) : std::nullopt;
    Quit();
    Away(dice.Range(0, 7200));
    Launch();
    if (!before) return;
    for (int turn = 0; turn < 100 && !WaitUntil(InGame, 0.5); ++turn) TryTap("closeAdButton");
    ASSERT_TRUE(InGame());
    Frames(2);
    const Progress after = Progress::Now();
    // Being away may add money, so only a loss counts. The tiny share allows for rounding: of
    // 1e12, up to 1000 may be missing.
    EXPECT_GE(after.money, before->money * (1 - 1e-9));
    EXPECT_GE(after.gems, before->gems);
    EXPECT_THAT(after.steps, testing::Pointwise(testing::Ge(), before->steps));
  }

  void ExpectSoundBalances() {
    if (!GameManager::Instance()) return;
    const Progress now = Progress::Now();
    ASSERT_TRUE(std::isfinite(now.money) && now.money >= 0 && now.gems >= 0) << now.money << " " << now.gems;
  }

  Dice dice;
};

TEST_P(RandomPlay, BreaksNothingAndAlwaysLeadsBackToTheMainScreen) {
  constexpr int kActionsInARound = 40, kTurnsToClear = 240;
  const double seconds = 60.0 * NumberFromEnvironment("PELVARO_MINUTES", 4);
  Launch();
  while (SecondsPlayed() < seconds) {
    for (int action = 0; action < kActionsInARound; ++action) {
      DoAnything();
      ASSERT_NO_FATAL_FAILURE(ExpectSoundBalances());
    }
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    // Up to 240 turns of half a second give the bot about two minutes of play to close what the
    // round left open.
    for (int turn = 0; turn < kTurnsToClear && !IsScreenFree(); ++turn) {
      TakeBotTurn(*this);
      Wait(0.5);
    }
    if (!IsScreenFree()) Look(fmt::format("stuck-{}", GetParam()));
    ASSERT_TRUE(IsScreenFree()) << "after " << SecondsPlayed() << " s";
  }
}

// The end of the range is exclusive, hence the 1 added: three seeds give 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(1, 1 + NumberFromEnvironment("PELVARO_SEEDS", 3)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
