#pragma once

#include "game/ads/modules/AdView.h"

namespace pelvaro {

class BannerAd : public AdView {
 public:
  static constexpr const char* kTypeName = "BannerAd";

  BannerAd() : AdView(AdKind::Banner, GaAdType::Banner, "Banner") {}

  static AdPosition GetBannerPosition();

  /// Also shows the banner.
  void Init(const std::string& bannerAdId);
  /// Does nothing for a player who holds the remove-ads grant.
  void ShowBannerAd() const;
  void HideBannerAd() const { SetVisible(false); }
  void DestroyBannerAd() const { DestroyView(); }

 private:
  void LogEvent(const AdEvent& event) const override;
};

}  // namespace pelvaro
