/*
 * Drives the reward panels of a running game through their on-screen buttons and checks what each
 * one pays. The parameterised cases run once per kind of player: the test's parameter is stored as
 * a flag before the game is entered, and from then on it decides which button must be there and
 * whether an ad may play. Panels are opened first, then taken, and payments are read from the
 * balance or the game state afterwards. The last case stands apart on the plain fixture, for
 * rewards that offer no VIP button.
 */
#include "game/progression/bonuses/ButtonScript.h"
#include "game/progression/bonuses/InGameBooster.h"
#include "game/staff/ProjectManagers.h"
#include "game/world/helicopter/VipHelicopter.h"
#include "game/world/layers/LayerScript.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

/// The parameter is the stored flag that makes the player a VIP; empty for one who watches videos.
class RewardButtons : public Playing, public testing::WithParamInterface<std::string> {
 protected:
  // The flag has to be in the store before EnterGame. A plain video player stores nothing, since
  // the empty parameter is no key.
  RewardButtons() {
    if (IsVip()) Preset(GetParam(), 1);
  }

  static bool IsVip() { return !GetParam().empty(); }

  // Taps are retried until one succeeds, because the button may not have appeared yet. A failed
  // assertion here ends this helper but not the test that called it.
  void Open(std::string_view button) {
    ASSERT_TRUE(WaitUntil([&] { return TryTap(button); }, 200)) << button;
    Wait(0.5);
  }

  /// By "ads<name>Button", or by "vip<name>Button", which must neither play nor report an ad.
  void Take(const std::string& name) {
    const std::string ads = "ads" + name + "Button", vip = "vip" + name + "Button";
    // The other kind's button must be hidden, so a panel that shows both fails here before
    // anything is tapped.
    ASSERT_FALSE(IsShowing(IsVip() ? ads : vip));
    const int shownBefore = CountEvents("ad_rewarded_shown");
    IsVip() ? Tap(vip) : WatchVideo(ads);
    EXPECT_FALSE(App::Current().IsCovered());
    // Both sides are booleans: a video player needs a new shown event, and for a VIP the count
    // must not have grown.
    EXPECT_EQ(CountEvents("ad_rewarded_shown") > shownBefore, !IsVip());
  }

  // Digging goes on while the reward is paid, so the gain is checked against a range. With 250,000
  // expected, a gain above 249,999 and below 256,000 passes.
  void ExpectCoinsFor(const std::string& name, double expected) {
    constexpr double kDugMeanwhile = 6000;
    // The wait comes before the balance is read, so that coins dug while a video loads are not
    // counted into the gain.
    if (!IsVip()) WaitForVideo();
    const double before = Coins();
    Take(name);
    Wait(2.1);
    EXPECT_THAT(Coins() - before - expected, testing::AllOf(testing::Gt(-1), testing::Lt(kDugMeanwhile)))
        << name;
  }
};

TEST_P(RewardButtons, PayTheLevelUpTheHelicopterAndTheTimeAway) {
  Tune("is_offline_earning_active", 1);
  Preset("OfflineBonusPlayerPref", 1);
  EnterGame();
  Relaunch(3600);
  Wait(1.5);
  const bool isMember = GetParam() == "IsVipClubPurchased", isSubscriber = GetParam() == "IsVipSubscription";
  // 5 * 12 * 500 is 30,000 for the video player and the subscriber alike. The club member gets
  // 45,000.
  ExpectCoinsFor("Offline", 5 * 12 * 500 * (isMember ? 1.5 : 1));

  Economy().currentEarningUpgradePrice = Money(299'000.0);  // For a mean price of 100,000.
  Open("levelButton");
  // 25,000 is a quarter of the mean price set up above, so the expected reward is 250,000.
  ExpectCoinsFor("LevelUp", 10 * 25'000);
  EXPECT_EQ(Economy().currentLevel, 1);

  VipHelicopter& helicopter = Scenes::Root().Find("VipHelicopter")->Get<VipHelicopter>();
  ASSERT_TRUE(WaitUntil([&] { return helicopter.State() == VipFlyState::IdleOnPad; }, 200));
  Open("helicopter");
  // Here the subscriber is the exception, with half of what the other two get.
  ExpectCoinsFor("Vip", isSubscriber ? 150'000 : 300'000);
}

TEST_P(RewardButtons, StartTheThreeBonuses) {
  EnterGame();
  const auto take = [this](ButtonScript& button, const std::string& name) {
    button.ShowUntilTapped();
    Open(button.Owner().Name());
    Take(name);
  };
  // Field and panel names do not line up: speedBooster opens the panel with the SuperBooster
  // buttons, and superBooster the one with the SuperBulldozerBooster buttons.
  const InGameBooster& bonuses = *InGameBooster::Instance();
  take(*bonuses.speedBooster, "SuperBooster");
  EXPECT_TRUE(Economy().tempBooster);
  take(*bonuses.goldenBooster, "GoldenBooster");
  EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<LayerScript>(true), &LayerScript::IsGolden));
  take(*bonuses.superBooster, "SuperBulldozerBooster");
  EXPECT_TRUE(IsShowing("superBulldozer"));
}

TEST_P(RewardButtons, PayABuildingsGemsAndUnlockTheLivingCity) {
  // Without this flag the game takes the player for a new one and resets totalChunksBuilt to 0.
  Preset("IsFirstTimeStartConstructionManager", 1);
  Preset("totalChunksBuilt", 71);
  Preset("IsEffectShown", 1);
  EnterGame();
  ASSERT_TRUE(
      WaitUntil([this] { return TryTap("buildingGemsButton") && IsShowing("buildingsGemPanel"); }, 3));
  Wait(0.5);
  Take("GemsPanel");
  Wait(3);
  // This is the whole balance and not a gain, so nothing earlier in the test may pay gems.
  EXPECT_EQ(Gems(), 15);

  Open("liveButton");
  // Each attraction takes three rewards. The unlocked mark is checked before every one, so it must
  // still be absent after the second and present after the third.
  for (const std::string name : {"Crowd", "Traffic", "Weather", "Football"}) {
    for (int step = 0; step < 3; ++step) {
      EXPECT_FALSE(IsShowing("unlocked" + name));
      Take(name);
      Wait(0.2);
    }
    EXPECT_TRUE(IsShowing("unlocked" + name));
  }
}

TEST_P(RewardButtons, HireAndReRollAManager) {
  Preset("IsDmTutorialStart", 1);
  EnterGame();
  for (const char* button : {"digManagerContainer", "hireManagerButton", "closeButton", "digManagerContainer",
                             "hireManagerButton"})
    Open(button);
  // A VIP too pays for a free manager with a video.
  EXPECT_FALSE(IsShowing("vipManagerButton"));
  // Take would look for a VIP button and forbid the ad, so the video is watched directly.
  WatchVideo("adsManagerButton");
  ASSERT_TRUE(WaitUntil([] { return IsShowing("oKButton"); }));
  Wait(0.5);
  // The name is copied, because the re-roll changes who was hired last.
  const std::string first = ProjectManagers::Instance()->lastHiredManager->managerName;
  Take("ReRoll");
  Open("oKButton");
  // A re-roll replaces the manager, so the list must still hold one entry. The assertion also
  // guards the index below.
  ASSERT_EQ(ProjectManagers::Instance()->managers.managerList.size(), 1u);
  EXPECT_NE(ProjectManagers::Instance()->managers.managerList[0]->managerName, first);
}

// GoogleTest does not accept an empty test name, so the empty parameter is given a word of its
// own.
INSTANTIATE_TEST_SUITE_P(For, RewardButtons, testing::Values("", "IsVipSubscription", "IsVipClubPurchased"),
                         [](const auto& info) { return info.param.empty() ? "Videos" : info.param; });

TEST_F(Playing, TheVideosWithNoVipButtonPayUpgradesGemsAndDoubleEarnings) {
  EnterGame();
  // At 1e9 the upgrades cost far more than a new game has earned. The loop below then waits for
  // the video button of each.
  Economy().currentEmployeeCountPrice = Economy().currentSpeedUpgradePrice = Money(1e9);
  Economy().currentEarningUpgradePrice = Money(1e9);
  // Pairs each button with the member it raises, which is read through the pointer once the video
  // has been watched.
  for (const auto& [button, level] : {std::pair{"rvCountButton", &GameManager::countIndex},
                                      {"rvSpeedButton", &GameManager::speedIndex},
                                      {"rvEarningButton", &GameManager::earningIndex}}) {
    ASSERT_TRUE(WaitUntil([name = button] { return IsShowing(name); }));
    WatchVideo(button);
    EXPECT_EQ(Economy().*level, 2) << button;
  }

  ASSERT_TRUE(WaitUntil([] { return IsShowing("permanentEarningButton"); }));
  Wait(0.5);
  WatchVideo("permanentEarningButton");
  EXPECT_EQ(Economy().permanentEarningFactor, 2);

  Tap("storeButton");
  Wait(0.5);
  WatchVideo("freeGemsVideoButton");
  Wait(3);
  EXPECT_EQ(Gems(), 15);
}

}  // namespace
}  // namespace pelvaro
