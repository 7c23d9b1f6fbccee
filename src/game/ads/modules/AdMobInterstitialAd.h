/*
 * Declares the AdMob interstitial module, which offers load, query and show on top of the shared
 * full-screen base.
 */
#pragma once

#include "game/ads/modules/AdMobFullScreenAd.h"

namespace pelvaro {

class AdMobInterstitialAd : public AdMobFullScreenAd {
 public:
  static constexpr const char* kTypeName = "AdMobInterstitialAd";

  AdMobInterstitialAd() : AdMobFullScreenAd(AdKind::Interstitial, "AdMob Interstitial") {}

  // Public way in to Load, which is private here because the base class calls it too.
  void LoadInterstitial() { Load(); }
  bool IsInterstitialAvailable() const { return IsAvailable(); }
  void ShowInterstitial(CallBack success, CallBack fail);

 private:
  void Load() override;
  bool IsAvailable() const override;
  void Handle(const AdEvent& event) override;
};

}  // namespace pelvaro
