/*
 * Plays through the shop, its packs, timed offers, clubs, piggy bank, boosters and time warps in a
 * launched game, mostly by tapping buttons by name. The Shopping fixture adds helpers for opening,
 * closing and looking at panels. Tests set remote values and stored keys before EnterGame, then
 * let time pass with the app closed (Relaunch) or in the background (Away), and check gems, coins,
 * stored flags and what is on screen. KillAndRelaunch stands for an abrupt end, after which only
 * what was already saved may count.
 */
#include "game/core/DataManager.h"
#include "game/offers/limited/LimitedOfferManager.h"
#include "game/offers/limited/SecondLimitedOfferManager.h"
#include "game/offers/piggy/PiggyBankManager.h"
#include "game/offers/shop/InAppManager.h"
#include "game/offers/shop/ShopPanel.h"
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/progression/boosters/BoosterManager.h"
#include "game/world/layers/LayerManager.h"
#include "scenes/services/VideoButton.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class Shopping : public Playing {
 protected:
  // The pause gives a panel time to open or close before the next tap.
  void TapAndWait(std::string_view name) {
    Tap(name);
    Wait(0.4);
  }
  void OpenShop() { TapAndWait("storeButton"); }
  /// A game with the offers on, from a store that holds `before`.
  void EnterWithOffers(const std::vector<std::pair<const char*, int>>& before) {
    // Remote values and stored keys are set first, so that the game finds them when it starts.
    Tune("is_Limited_offer_active", 1);
    for (const auto& [key, value] : before) Preset(key, value);
    EnterGame();
  }
  /// Taps its way to a panel, with the new offer's button at hand.
  void Reach(const std::vector<const char*>& taps) {
    Gui().ShowNewOfferButton();
    for (const char* name : taps) TapAndWait(name);
  }
  // Closes panels one after another until no close button is left to tap, which also uncovers
  // those lying beneath.
  void CloseAll() {
    while (TryTap("closeButton")) Wait(0.4);
  }
  // Hides the base version and also closes the panels that greet the player after a launch. Tests
  // that want to see the greeting call Playing::Relaunch by its full name.
  void Relaunch(double secondsClosed = 0) {
    Playing::Relaunch(secondsClosed);
    CloseAll();
  }

  /// Expects the rows to fill the content exactly, and looks at all of them.
  void ExpectShopOfHeight(float height, const std::string& look) {
    OpenShop();
    ScrollView& scroll = *Gui().shopPanel->Owner().Get<ShopPanel>().scrollRect;
    const Vec2 size = scroll.Content().Frame().Size();
    EXPECT_EQ(size.y, height);
    // The first check fixes the height of the content, this one that the rows need just that much,
    // so a row added or hidden without resizing is noticed.
    EXPECT_NEAR(scroll.Content().ContentSize(size).y, height, 1);
    for (int page = 0; page < 4; ++page) {
      // Four positions from top to bottom: 1, 2/3, 1/3 and 0.
      scroll.SetNormalisedPosition(1 - static_cast<float>(page) / 3);
      Look(fmt::format("shop-{}-{}", look, page));
      ExpectTextsFitInEveryLanguage();
    }
    CloseAll();
  }
  void LookAtPanel(const std::string& name, double after = 0.4) {
    Wait(after);
    Look(name);
    ExpectTextsFitInEveryLanguage();
  }

  static int StoredNumber(const char* key) { return Store::Current().GetInt(key); }
  static BoosterManager& Boosters() { return *BoosterManager::Instance(); }
};

// One purchase: the taps that lead to the pack, the stored values it needs beforehand, and what
// must remain after a kill. gems is the final total, and flags names the keys that must then hold
// 1.
struct PackCase {
  Pack pack;
  std::vector<const char*> taps;
  int gems = 0;
  std::vector<const char*> flags;
  std::vector<std::pair<const char*, int>> before;
};

// Lets the test framework name the pack in a failure instead of printing raw bytes.
void PrintTo(const PackCase& test, std::ostream* out) { *out << InfoOf(test.pack).key; }

class TakingAPack : public Shopping, public testing::WithParamInterface<PackCase> {};

TEST_P(TakingAPack, GrantsItsRowOnceAndSurvivesAKillInTheNextFrame) {
  const PackCase& test = GetParam();
  EnterWithOffers(test.before);
  Reach(test.taps);
  // Tap and not TapAndWait: the kill below comes before any pause, so the grant must already be in
  // the store.
  Tap(InfoOf(test.pack).key);

  std::string name = InfoOf(test.pack).analyticsName;
  // The event carries the pack's analytics name without its spaces.
  std::erase(name, ' ');
  EXPECT_GT(CountEvents("IAP:IAP_" + name + ":Building_"), 0);
  KillAndRelaunch();
  EXPECT_EQ(Gems(), test.gems);
  for (const char* flag : {"RemoveAds", "NoAds", "IsVipSubscription", "IsVipClubPurchased", "AppOpenAllowed",
                           "IsLimitedOfferActived", "IsSecLimitedOfferActive", "PiggyBankGems"}) {
    // The count is 1 for a flag the case lists and 0 for one it does not, so a grant too many
    // fails as well. The string_view makes this a comparison of text, not of pointers. No case
    // lists PiggyBankGems, so the bank must be empty after a purchase.
    EXPECT_EQ(StoredNumber(flag), std::ranges::count(test.flags, std::string_view(flag))) << flag;
  }
}

// Some packs need a prepared store: the second limited offer comes after the first has expired,
// and the full-price club once its discount is no longer valid. A piggy bank of 150 pays 150, but
// the completed one pays 360 for its 300.
INSTANTIATE_TEST_SUITE_P(
    All, TakingAPack,
    testing::ValuesIn(std::vector<PackCase>{
        {Pack::RemoveAds, {"storeButton", "removeAdsButton"}, 0, {"RemoveAds", "NoAds"}},
        {Pack::HandfulOfGems, {"gemsButton"}, 200, {"AppOpenAllowed"}},
        {Pack::PackOfGems, {"gemsButton"}, 600, {"AppOpenAllowed"}},
        {Pack::PileOfGems, {"gemsButton"}, 1500, {"AppOpenAllowed"}},
        {Pack::BucketOfGems, {"gemsButton"}, 4500, {"AppOpenAllowed"}},
        {Pack::TrunkOfGems, {"coinsButton"}, 10000, {"AppOpenAllowed"}},
        {Pack::CartOfGems, {"storeButton"}, 25000, {"AppOpenAllowed"}},
        {Pack::LimitedOffer,
         {"storeButton", "limitedOfferShopButton"},
         700,
         {"IsLimitedOfferActived", "AppOpenAllowed"}},
        {Pack::VipSubscription, {"storeButton", "startButton"}, 0, {"RemoveAds", "IsVipSubscription"}},
        {Pack::SecondLimitedOffer,
         {"secLimitedOfferBtn"},
         0,
         {"IsSecLimitedOfferActive", "AppOpenAllowed"},
         {{"IsLimitedOfferExpire", 1}}},
        {Pack::PiggyBank, {"piggyBank"}, 150, {"AppOpenAllowed"}, {{"PiggyBankGems", 150}}},
        {Pack::PiggyBankCompleted, {"piggyBank"}, 360, {"AppOpenAllowed"}, {{"PiggyBankGems", 300}}},
        {Pack::VipClub,
         {"storeButton"},
         0,
         {"RemoveAds", "IsVipClubPurchased"},
         {{"IsDiscountedVipOfferValid", 0}}},
        {Pack::VipClubDiscounted, {"newOffersButton"}, 0, {"RemoveAds", "IsVipClubPurchased"}},
    }),
    [](const auto& info) { return InfoOf(info.param.pack).key; });

// Panels to open over the banner; look names both the case and its pictures.
struct BannerCase {
  const char* look;
  std::vector<const char*> taps;
  std::vector<std::pair<const char*, int>> before;
};

void PrintTo(const BannerCase& test, std::ostream* out) { *out << test.look; }

class BannerUnderAPanel : public Shopping, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerUnderAPanel, GoesWhileThePanelIsOpenAndComesBackOnlyWhenTheLastOneCloses) {
  const BannerCase& test = GetParam();
  EnterWithOffers(test.before);
  // The banner has to be there first, or its absence under the panel would prove nothing.
  ASSERT_TRUE(WaitUntil([] { return IsShowing("testBanner"); }, 20));
  Reach(test.taps);
  EXPECT_FALSE(IsShowing("testBanner"));
  LookAtPanel(std::string("banner-") + test.look, 0.6);

  constexpr const char* kCovering[] = {"shopPanel",
                                       "vipSubscriptionPanel",
                                       "vipClubPanel",
                                       "limitedOfferPanel",
                                       "secLimitedOfferPanel",
                                       "removeAdsPanel",
                                       "removeAdsConformationPanel"};
  // Read after the taps, because the last case buys the removal on its way.
  const bool adsRemoved = DataManager::RemoveAds.IsOn();
  int closed = 0;
  // Closes one panel at a time and checks the banner after each. With the limited offer over the
  // shop, the first close still leaves the shop, so the banner stays away until the second.
  while (TryTap("closeButton")) {
    ++closed;
    Wait(0.6);
    const bool covered = std::ranges::any_of(kCovering, [](const char* panel) { return IsShowing(panel); });
    EXPECT_EQ(IsShowing("testBanner"), !covered && !adsRemoved);
  }
  // Without a single closed panel the loop would have checked nothing.
  EXPECT_GT(closed, 0);
  EXPECT_EQ(IsShowing("testBanner"), !adsRemoved);
  if (!adsRemoved) Look(std::string("banner-") + test.look + "-closed");
}

INSTANTIATE_TEST_SUITE_P(Panels, BannerUnderAPanel,
                         testing::ValuesIn(std::vector<BannerCase>{
                             {"shop", {"storeButton"}},
                             {"subscription", {"storeButton", "startButton"}},
                             {"club", {"newOffersButton"}},
                             {"limited", {"limitedOfferBtn"}},
                             {"limitedOverShop", {"storeButton", "limitedOfferShopButton"}},
                             {"secondLimited", {"secLimitedOfferBtn"}, {{"IsLimitedOfferExpire", 1}}},
                             {"removeAdsQuestion", {"storeButton", "removeAdsButton"}},
                             {"adsRemoved", {"storeButton", "removeAdsButton", "removeads"}},
                         }),
                         [](const auto& info) { return info.param.look; });

TEST_F(Shopping, ABannerThatArrivesUnderAnOpenShopWaitsForItToClose) {
  EnterGame();
  // Makes sure that the banner has not come yet, so that it arrives during the 20 seconds under
  // the shop.
  ASSERT_FALSE(IsShowing("testBanner"));
  TapAndWait("storeButton");
  Wait(20);
  EXPECT_FALSE(IsShowing("testBanner"));
  Tap("closeButton");
  EXPECT_TRUE(WaitUntil([] { return IsShowing("testBanner"); }, 2));
}

/// True when the time passes with the app closed, false when it stays open in the background.
class LimitedOffers : public Shopping, public testing::WithParamInterface<bool> {
 protected:
  LimitedOffers() {
    Tune("is_Limited_offer_active", 1);
    EnterGame();
  }
  // Lets the same time pass in either way. The frames afterwards let the game notice it, and
  // CloseAll clears what opens on return.
  void Pass(double seconds) {
    GetParam() ? Relaunch(seconds) : Away(seconds);
    Frames(2);
    CloseAll();
  }
};

TEST_P(LimitedOffers, RunOutOneAfterTheOtherAndNeverReturn) {
  ExpectShopOfHeight(4630, "first");
  // Stops a minute short of the first offer's day, and the next step completes it: the first
  // button goes and the second takes its place.
  Pass(kDay - 60);
  EXPECT_TRUE(IsShowing("limitedOfferBtn"));
  EXPECT_FALSE(IsShowing("secLimitedOfferBtn"));
  Pass(60);
  EXPECT_FALSE(IsShowing("limitedOfferBtn"));
  EXPECT_TRUE(IsShowing("secLimitedOfferBtn"));
  ExpectShopOfHeight(4800, "second");
  Pass(kDay);
  // Starting the second offer once more after its day must not bring it back.
  Gui().secondLimitedOfferManager->SecLimitedOfferTimeStart();
  Relaunch();
  EXPECT_FALSE(IsShowing("limitedOfferBtn") || IsShowing("secLimitedOfferBtn"));
  ExpectShopOfHeight(3875, "none");
}

TEST_P(LimitedOffers, WorkForSevenDaysOnceTaken) {
  // Taken before the purchase, as the measure for the 1.5 times speed while the offer runs and for
  // its return afterwards.
  const float usualSpeed = Economy().CurrentSpeed();
  Tap("limitedOfferBtn");
  LookAtPanel("first-offer", 2.5);
  TapAndWait("limitedoffer");
  EXPECT_FLOAT_EQ(Economy().CurrentSpeed(), 1.5f * usualSpeed);
  const int golden = LayerManager::Instance()->maxGoldenLayerCount;
  EXPECT_GT(golden, 0);
  LayerManager::Instance()->maxGoldenLayerCount = 0;  // As when they have all been dug.
  ExpectShopOfHeight(4800, "first-running");

  // The second offer is bought half a day after the first, so their seven days end at different
  // times.
  Pass(kDay / 2);
  Tap("secLimitedOfferBtn");
  LookAtPanel("second-offer", 2.5);
  TapAndWait("seclimitedoffer");
  Pass(kDay / 2);
  // One day after the first purchase the golden layers that were set to 0 are back at their full
  // number.
  EXPECT_EQ(LayerManager::Instance()->maxGoldenLayerCount, golden);
  EXPECT_FLOAT_EQ(Economy().CurrentSpeed(), 1.5f * usualSpeed);
  EXPECT_EQ(TextOf("offerBadgeText"), "-25%");
  ExpectShopOfHeight(4360, "both-running");

  // The first offer has now run for 7 days and ends. The second has had 6.5, so its badge stays
  // until the last half day is over.
  Pass(6 * kDay);
  EXPECT_FLOAT_EQ(Economy().CurrentSpeed(), usualSpeed);
  EXPECT_TRUE(IsShowing("offerBadge"));
  Pass(kDay / 2);
  EXPECT_FALSE(IsShowing("offerBadge"));
  // Both flags are 1, as used and as expired, so their sum is 2.
  EXPECT_EQ(StoredNumber("IsSecLimitedOfferActived") + StoredNumber("IsSecLimitedOfferExpire"), 2);
}

TEST_P(LimitedOffers, TheSecondStaysOverWhileTheFirstStillRuns) {
  TapAndWait("limitedOfferBtn");
  TapAndWait("limitedoffer");
  Pass(kDay);
  // Two launches, because an ended offer could also come back at a later start.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    EXPECT_FALSE(IsShowing("secLimitedOfferBtn"));
  }
  ExpectShopOfHeight(3875, "second-missed");
}

INSTANTIATE_TEST_SUITE_P(Time, LimitedOffers, testing::Bool(),
                         [](const auto& info) { return info.param ? "Closed" : "Open"; });

TEST_F(Shopping, FromTheSecondLaunchTheOffersGreetThePlayerInTurn) {
  Tune("is_vip_subscription_active", 1);
  Tune("is_Limited_offer_active", 1);
  Tune("is_offline_earning_active", 1);
  Preset("OfflineBonusPlayerPref", 1);
  EnterGame();
  // The first launch greets with nothing; only the relaunch below brings the panels.
  EXPECT_TRUE(Gui().isStackEmpty);
  // The base version leaves the greeting open, which the fixture's own Relaunch would close.
  Playing::Relaunch(kHour);
  LookAtPanel("subscription", 2.5);
  EXPECT_EQ(TextOf("vipsubscriptionpack/text"), PriceOf(Pack::VipSubscription).text + " / month")
      << "a subscription says how often it is charged";
  Tap("vipsubscriptionpack");
  LookAtPanel("subscribed", 2.5);
  EXPECT_EQ(Economy().permanentEarningFactor, 2);
  TapAndWait("congratulationButton");
  // Named with its panel, since other panels have a button of the same name.
  TapAndWait("limitedOfferPanel/closeButton");
  const double before = Coins();
  Tap("vipOfflineButton");
  Wait(2.5);
  EXPECT_GT(Coins(), before + 5 * 12 * 499);
  ExpectShopOfHeight(4630, "subscriber");
}

TEST_F(Shopping, ALookAtTheSubscriptionLeavesTheShopAndAnUnclaimedLevelUpBeneathIt) {
  EnterGame();
  Gui().LevelUpButtonClick();
  Wait(0.4);
  // Goes from the level-up panel to the shop and on to the subscription, then closes in reverse.
  // Each close must uncover the panel beneath, and the level must stay unclaimed at 0.
  for (const char* name : {"gemsLevelUpButton", "toShopButton", "startButton",
                           "vipSubscriptionPanel/closeButton", "shopPanel/closeButton"})
    TapAndWait(name);
  EXPECT_TRUE(IsShowing("levelUpPanel"));
  EXPECT_EQ(Economy().currentLevel, 0);
}

class AdFreePack : public Shopping, public testing::WithParamInterface<Pack> {};

TEST_P(AdFreePack, EndsEveryAdButTheVideosInThisLaunchAndTheNext) {
  automaticAds = true;
  EnterGame();
  Wait(10);
  // The banner is seen before the purchase, so that its absence afterwards means something.
  ASSERT_TRUE(IsShowing("testBanner"));
  InAppManager::Instance()->ProcessPurchase(GetParam());
  // An hour away followed by 400 seconds in front gives ads on return and timed ads their chance;
  // WaitUntil yields false only if nothing covered the game in all that time.
  const auto expectNoAd = [this] {
    Away(kHour);
    EXPECT_FALSE(WaitUntil([] { return App::Current().IsCovered(); }, 400));
    EXPECT_FALSE(IsShowing("testBanner"));
  };
  expectNoAd();
  Playing::Relaunch(kHour);
  expectNoAd();

  const int level = Economy().earningIndex;
  // Builds a video button of its own, independent of which panels are open. The reward must still
  // arrive, as these packs leave rewarded videos alone.
  PayForVideo(AddButton(AddCanvas(Scenes::Root(), "offer", 10), "video"), RewardType::Profit);
  WatchVideo("offer/video");
  EXPECT_EQ(Economy().earningIndex, level + 1);
}

INSTANTIATE_TEST_SUITE_P(All, AdFreePack,
                         testing::Values(Pack::RemoveAds, Pack::VipSubscription, Pack::VipClub,
                                         Pack::VipClubDiscounted),
                         [](const auto& info) { return InfoOf(info.param).key; });

TEST_F(Shopping, TheClubsDiscountEndsAfterADayAndOnlyMembersGetAFreebieEachDay) {
  EnterGame();
  Gui().ShowNewOfferButton();
  Tap("newOffersButton");
  LookAtPanel("club");
  EXPECT_EQ(TextOf("finalPriceOneButtonText"), "Open for " + PriceOf(Pack::VipClubDiscounted).text);
  // After a day the shop sells the club at its full price, under the key tapped below.
  Relaunch(kDay);
  OpenShop();
  EXPECT_FALSE(IsShowing("freeVipGemsButton"));
  TapAndWait("vipclub");
  EXPECT_TRUE(Gui().isStackEmpty);
  EXPECT_FALSE(Economy().isPanelOpen);

  OpenShop();
  Tap("freeVipGemsButton");
  TapAndWait("freeX5BoosterButton");
  EXPECT_EQ(Boosters().CurrentBoosterSpeed(), 5);
  // 23 hours later the two freebies taken are still locked, while the instant cash, which was not
  // taken, is on offer. One more hour completes the day, and the gems return in the shop that was
  // left open.
  Relaunch(kDay - kHour);
  EXPECT_EQ(Gems(), 15);
  ExpectShopOfHeight(3875, "member");
  OpenShop();
  EXPECT_FALSE(IsShowing("freeVipGemsButton") || IsShowing("freeX5BoosterButton"));
  EXPECT_TRUE(IsShowing("freeInstantCashButton"));
  Away(kHour);
  Frames();
  EXPECT_TRUE(IsShowing("freeVipGemsButton"));
}

TEST_F(Shopping, ThePiggyBankShowsItsGemsAtEveryOpeningAndOffersEachFillForADay) {
  EnterGame();
  Gui().ShowNewOfferButton();
  PiggyBankManager& bank = *PiggyBankManager::Instance();
  // One gem short of the 150 at which the bank can be bought, so the tap on the pack below grants
  // nothing.
  bank.AddPiggyBankGems(149);
  Tap("piggyBank");
  LookAtPanel("piggy", 2);
  Tap("piggybankpack");
  EXPECT_EQ(Gems(), 0);
  Tap("infoButton");
  LookAtPanel("piggy-info");
  Tap("infoButton");
  EXPECT_FALSE(IsShowing("infoPanel")) << "the button closes the card that it opened";
  Tap("infoButton");
  Wait(0.5);
  EXPECT_TRUE(IsShowing("infoPanel"));
  CloseAll();
  bank.AddPiggyBankGems(1);
  TapAndWait("piggyBank");
  EXPECT_EQ(TextOf("currentPiggyGemsText"), "150");
  CloseAll();

  // Far more than fits: the bank stops at 300. The ordinary pack then pays those 300, without the
  // 60 extra of the completed one.
  bank.AddPiggyBankGems(1000);
  LookAtPanel("piggy-full", 2);
  TapAndWait("piggybankpack");
  EXPECT_EQ(Gems(), 300);
  // Two days pass while the bank is empty. The next fill must still get a full day of its own, so
  // the time runs from that fill and not from the earlier one.
  Away(2 * kDay);
  CloseAll();
  bank.AddPiggyBankGems(300);
  TapAndWait("piggyBank");
  EXPECT_EQ(bank.PiggyBankGems(), 300);
  Away(kDay);
  Frames();
  EXPECT_EQ(bank.PiggyBankGems(), 0);

  DataManager::IsVipClubPurchased.Set(1);
  DataManager::VipClubPurchased();
  // Called twice on purpose: the capacity doubles once, from 300 to 600, and not again to 1200.
  DataManager::VipClubPurchased();
  EXPECT_EQ(TextOf("piggyBankTotalCoins"), "0/600");
}

TEST_F(Shopping, BoostersStackMergeAndComeBackWithTheirTime) {
  EnterGame();
  SetGems(2000);
  // Returns the speed right after the purchase. Factors of different boosters add up: 2 + 3 = 5,
  // and with two doublers 2 × 2 + 3 = 7.
  const auto buy = [this](int slot) {
    TapAndWait(fmt::format("boosterButton{}", slot));
    LookAtPanel("booster", 0);
    Tap("okButton");
    return Boosters().CurrentBoosterSpeed();
  };
  OpenShop();
  EXPECT_EQ(buy(0), 2);  // For 2 minutes.
  EXPECT_EQ(buy(1), 2);  // For 5 more.
  EXPECT_EQ(buy(2), 5);  // Three times, for 15.
  EXPECT_EQ(buy(0), 7);  // The doublers, now two, for 2 more.
  EXPECT_EQ(Gems(), 2000 - 240);

  Relaunch(8 * 60);
  Wait(0.5);
  Look("booster-strip");
  // The doublers have 2 + 5 + 2 = 9 minutes and the tripler 15. After 8 minutes away both still
  // run, and the timer shows the tripler's remaining 7 minutes less a few seconds. Another minute
  // ends the doublers and leaves 3.
  EXPECT_EQ(Economy().boostFactor, 7);
  EXPECT_THAT(TextOf("boosterTimerText"), testing::StartsWith("06m 5"));
  Wait(60);
  EXPECT_EQ(Economy().boostFactor, 3);
  Relaunch(kHour);
  Wait(0.5);
  EXPECT_EQ(Economy().boostFactor, 1);
  EXPECT_FALSE(Economy().isBoostEnable);
}

TEST_F(Shopping, AnUnreadableStoredBoosterIsSkipped) {
  EnterGame();
  Boosters().ActivateNewBooster(3, 600);
  // The game is closed before the stored lists are changed, so that it cannot write over them.
  Quit();
  // The first speed is not a number, the third has no count, and the total promises more entries
  // than there are. Only the second, 3 with a count of 1, can be used.
  Preset<std::string>("ActivatedBoosterSpeed", "x,3,2");
  Preset<std::string>("ActivatedBoosterCount", "1,1");
  Preset("TotalActivatedBooster", 5);
  EnterGame();
  Wait(0.5);
  EXPECT_EQ(Economy().boostFactor, 3);
}

TEST_F(Shopping, ATimeWarpNeedsGemsAndPaysOnceEvenIfTheGameIsKilledBeforeCollecting) {
  EnterGame();
  TapAndWait("coinsButton");
  Look("shop-coins");
  // Without gems the tap leads to an offer to visit the shop instead of a warp.
  TapAndWait("timeWarpButton1");
  TapAndWait("toShopButton");
  SetGems(80);
  Economy().timeToUpdateEarningFactor = 12;
  // Worked out before the purchase, while the reward amount is the one the warp will use.
  const double expected = Coins() + 750 * Economy().updatedRewardAmount.ToDouble();
  Tap("timeWarpButton1");
  LookAtPanel("time-warp");
  // The gems are spent but the reward is not collected, so its panel must come back at the next
  // launch. After collecting, a second kill must neither lose the coins nor show the panel again.
  KillAndRelaunch();
  TapAndWait("collectTimeWarpButton");
  KillAndRelaunch();
  EXPECT_FALSE(IsShowing("timeRewardPanel"));
  EXPECT_EQ(Gems(), 0);
  // One percent of slack leaves room for coins earned while the game runs.
  EXPECT_NEAR(Coins(), expected, expected / 100);
}

TEST_F(Shopping, TheGuideLeadsToTheFirstBoosterAndNeverLeavesTheShopLocked) {
  Preset("IsDiamondsBoosterGuideDone", 0);
  EnterGame();
  // Reaching 100 gems sets off the guide, whose stored mark was cleared above.
  Economy().UpdateDiamonds(100);
  LookAtPanel("booster-guide", 2.5);
  ExpectGuideHandsInSight();
  Tap("gemBoosterGuideButton");
  LookAtPanel("booster-guide-shop");
  ExpectGuideHandsInSight();
  Tap("boosterButton1");
  // Under the guide the booster takes no gems. After closing, the same button costs its usual 50,
  // which shows that the shop is usable again.
  EXPECT_EQ(Gems(), 100);
  CloseAll();
  OpenShop();
  Tap("boosterButton1");
  EXPECT_EQ(Gems(), 50);
}

}  // namespace
}  // namespace pelvaro
