#pragma once

#include "engine/ui/graphics/Label.h"

namespace pelvaro {

/// The buttons of the scene in which the SDK layer is tried by hand.
class SceneTest : public engine::Component {
 public:
  void ShowBannerAd();
  void HideBannerAd();
  void ShowMRecAd();
  void HideMRecAd();
  void ShowInterstitial();
  void ShowInterstitialAdMob();
  void ShowInterstitialAdMobIfNoMax();
  void ShowRewarded();
  void ShowRewardedAdmob();
  void ShowRewardedAdMobIfNoMax();
  void ShowRateUs();
  void ShowPrivacyPolicy();
  void ShowMaxDebugger();
  void GameStartAnalytics();
  void RemoveAdCallback();
  void CoinPackCallback();

  engine::Ref<engine::Label> coinText;

 private:
  void OnStart() override;
  void AddCoins(int coins) const;
};

}  // namespace pelvaro
