/*
 * Gives callers the interstitial operations and keeps the overrides private, since the base
 * classes drive them through Show and the event handling.
 */
#pragma once

#include "game/ads/modules/MaxFullScreenAd.h"
#include "game/sdk/Placements.h"

namespace pelvaro {

class InterstitialAdMax : public MaxFullScreenAd {
 public:
  static constexpr const char* kTypeName = "InterstitialAdMax";

  InterstitialAdMax() : MaxFullScreenAd(AdKind::Interstitial, "Interstitial") {}

  void LoadInterstitial() { Load(); }
  /// Each "no" is reported to GameAnalytics.
  bool IsInterstitialAvailable() const { return IsAvailable(); }
  // A call made while a request is open replaces that request's callbacks, which then never run.
  void ShowInterstitial(InterstitialPlacementName name, CallBack success, CallBack fail);

 private:
  void Load() override;
  bool IsAvailable() const override;
  void LogEvent(const AdEvent& event) const override;
};

}  // namespace pelvaro
