/*
 * Lets the bot play from a first launch until the city is complete, then takes the prestige and
 * plays on to one building in the next city. Each sitting of bot play ends in an absence, and the
 * count of finished buildings taken before it must not have dropped afterwards. Both cities begin
 * through the same helper, which fails the test if the first building takes too long.
 */
#include "game/construction/ConstructionManager.h"
#include "game/core/GameManager.h"
#include "playtest/Bot.h"
#include "support/GameTest.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr double kMinute = 60;

class Playthrough : public GameTest {
 protected:
  static int Buildings() {
    const auto& city = ConstructionManager::Instance();
    return city ? city->CountFinishedBuildings() : 0;
  }
  static bool IsCityComplete() {
    return ConstructionManager::Instance() && !ConstructionManager::Instance()->HasPartsLeft();
  }

  void PlayToTheFirstBuilding() {
    const double deadline = SecondsPlayed() + 6 * kMinute;
    while (Buildings() == 0 && SecondsPlayed() < deadline) Autoplay(*this, 5);
    ASSERT_EQ(Buildings(), 1);
  }
};

TEST_F(Playthrough, FromAFreshInstallToTheFirstBuildingOfTheSecondCity) {
  automaticAds = true;
  Launch();
  ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "IntroScene"; }));
  ASSERT_NO_FATAL_FAILURE(PlayToTheFirstBuilding());

  for (int sitting = 0; !IsCityComplete() && SecondsPlayed() < 150 * kMinute; ++sitting) {
    Autoplay(*this, 10 * kMinute);
    const int built = Buildings();
    if (sitting % 2 == 0) {
      Away(45 * kMinute);
    } else {
      Quit();
      Away(600 * kMinute);
      Launch();
    }
    Autoplay(*this, 20);
    ASSERT_GE(Buildings(), built);
  }
  ASSERT_TRUE(IsCityComplete());
  EXPECT_GT(SecondsPlayed(), 45 * kMinute);
  EXPECT_EQ(Buildings(), 26);
  EXPECT_EQ(Store::Current().GetInt("IsTutorialCompleted"), 1);
  RecordProperty("minutes", static_cast<int>(SecondsPlayed() / kMinute));

  // `Autoplay` stops once the city is complete, so single bot turns clear whatever still covers
  // the button.
  for (int turn = 0; turn < 100 && !TryTap("prestigeButton"); ++turn) {
    TakeBotTurn(*this);
    Wait(0.5);
  }
  Wait(0.5);
  const int gems = GameManager::Instance()->totalDiamonds;
  Tap("costButton");
  // `Buildings` also gives 0 while there is no construction manager, so the wait asks for the game
  // manager too, which the next check dereferences.
  ASSERT_TRUE(WaitUntil([] { return GameManager::Instance() && Buildings() == 0; }));
  EXPECT_EQ(GameManager::Instance()->totalDiamonds, gems);
  EXPECT_FLOAT_EQ(DataManager::PrestigeMultiplier.Get(), 0.2f);
  PlayToTheFirstBuilding();
}

}  // namespace
}  // namespace pelvaro
