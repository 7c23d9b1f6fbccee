#pragma once

#include "game/ads/modules/FullScreenAd.h"

namespace pelvaro {

/// A backfill module. Its events arrive on the main thread, and it leaves the audio alone.
class AdMobFullScreenAd : public FullScreenAd {
 public:
  /// `loaded` runs once, at the first load that succeeds.
  void Init(const std::string& unitId, CallBack loaded = {});

 protected:
  static constexpr const char* kNetwork = "AdMob";

  using FullScreenAd::FullScreenAd;

  AdNetwork& Network() const override;
  /// "Interstitial" or "RewardedVideo".
  const char* Format() const;
  /// Called after what both modules do about the event.
  virtual void Handle(const AdEvent& event) = 0;

  /// Whether an ad has been loaded since the last request, shown or not.
  bool holdsAd = false;

 private:
  void HandleShared(const AdEvent& event);

  CallBack _onLoaded;
};

}  // namespace pelvaro
