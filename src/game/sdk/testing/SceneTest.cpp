/*
 * Connects the test scene's buttons to the SDK layer, so that each ad format and service can be
 * tried separately. Ad callbacks answer with messages that tell the tester which outcome was
 * reached. The coin balance is kept in storage and shown in a label, apart from the ads.
 */
#include "game/sdk/testing/SceneTest.h"

#include "engine/storage/Stored.h"
#include "game/ads/VeskoInterstitialAdManager.h"
#include "game/ads/VeskoRewardedAdManager.h"
#include "game/sdk/DravenorSdkManagerBase.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {
namespace {

constexpr engine::StoredInt kCoins{"coins", 0};
constexpr int kCoinPack = 50;
constexpr float kBackfillSeconds = 2;
constexpr auto kBreak = InterstitialPlacementName::LevelComplete;
constexpr auto kVideo = RewardedPlacementName::DoubleCoin;

// Needs a live SDK manager, since the instance is dereferenced without a check.
DravenorSdkManagerBase& Sdk() { return *DravenorSdkManagerBase::Instance(); }

// These callbacks only show a message; finishing a rewarded video here adds no coins.
void AfterInterstitial() { SDKLogs::ShowMessage("CallBack received after Interstitial Ad"); }
void AfterReward() { SDKLogs::ShowMessage("callBack received after Rewarded Earned"); }
void WithoutVideo() { SDKLogs::ShowMessage("CallBack received no ad available"); }

}  // namespace

void SceneTest::OnStart() {
  // Adding zero leaves the balance alone and puts the stored total in the label.
  AddCoins(0);
  // AdMob only ever fills in for missing ads, so it is started before the mediation service has any.
  After(kBackfillSeconds, [] {
    // Both calls come two seconds after start, which gives the mediation service time to load ads
    // of its own.
    Sdk().InitAdMobInterstitialAdIfNotAvailable({});
    Sdk().InitAdMobRewardedAdIfNotAvailable({});
  });
}

void SceneTest::ShowBannerAd() { Sdk().ShowBannerAd(); }
void SceneTest::HideBannerAd() { Sdk().HideBannerAd(); }
void SceneTest::ShowMRecAd() { Sdk().ShowMRec(); }
void SceneTest::HideMRecAd() { Sdk().HideMRec(); }

// Goes straight to the SDK manager with the level-complete placement. The next two handlers try
// the AdMob route and the route through the interstitial ad manager.
void SceneTest::ShowInterstitial() { Sdk().ShowInterstitialAd(kBreak, AfterInterstitial, {}); }
void SceneTest::ShowInterstitialAdMob() { Sdk().ShowAdMobInterstitialAd(AfterInterstitial, {}); }
void SceneTest::ShowInterstitialAdMobIfNoMax() {
  VeskoInterstitialAdManager::ShowMaxInterstitial(kBreak, AfterInterstitial, {});
}

// Passes separate callbacks for an earned reward and for no available ad, so the two outcomes show
// different messages.
void SceneTest::ShowRewarded() { Sdk().ShowRewardedVideoAd(kVideo, AfterReward, WithoutVideo); }
void SceneTest::ShowRewardedAdmob() { Sdk().ShowAdmobRewardedVideoAd(AfterReward, WithoutVideo); }
void SceneTest::ShowRewardedAdMobIfNoMax() {
  // Uses the rewarded ad manager instead of calling the SDK manager directly, with the same
  // placement and callbacks as ShowRewarded.
  VeskoRewardedAdManager::ShowMaxRewarded(kVideo, AfterReward, WithoutVideo);
}

void SceneTest::ShowRateUs() { Sdk().ShowRateUs(); }
void SceneTest::ShowPrivacyPolicy() { Sdk().ShowPrivacyPolicy(); }
void SceneTest::ShowMaxDebugger() { Sdk().ShowMaxDebugger(); }
void SceneTest::GameStartAnalytics() { Sdk().GameStartAnalytics(1); }
void SceneTest::RemoveAdCallback() { Sdk().RemoveAllAds(); }
void SceneTest::CoinPackCallback() { AddCoins(kCoinPack); }

// The label takes the result of the stored addition, so a balance of 100 shows 150 after a coin
// pack. The method can be const because the total lives in storage, not in this component.
void SceneTest::AddCoins(int coins) const { coinText->SetText(std::to_string(kCoins.Add(coins))); }

}  // namespace pelvaro
