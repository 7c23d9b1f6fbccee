/*
 * Sets up the banner from SDKSettings and decides whether it may appear. Init creates the view
 * first, then sets its parameter and background by unit id, and last shows it unless a panel is
 * covering. Later events arrive through AdView, which calls LogEvent for the text log.
 */
#include "game/ads/modules/BannerAd.h"

#include "engine/scene/Slot.h"
#include "game/ads/BannerHandler.h"
#include "game/ads/modules/AdText.h"
#include "game/core/DataManager.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKSettings.h"

namespace pelvaro {

AdPosition BannerAd::GetBannerPosition() {
  switch (SDKSettings::Instance().bannerPosition) {
    case BannerPosition::TopLeft: return AdPosition::TopLeft;
    case BannerPosition::TopCenter: return AdPosition::TopCenter;
    case BannerPosition::TopRight: return AdPosition::TopRight;
    case BannerPosition::BottomLeft: return AdPosition::BottomLeft;
    case BannerPosition::BottomRight: return AdPosition::BottomRight;
    // BottomCenter and any value without a case of its own end here.
    default: return AdPosition::BottomCenter;
  }
}

void BannerAd::Init(const std::string& bannerAdId) {
  const auto& settings = SDKSettings::Instance();
  auto& max = engine::Service<MaxAds>();
  Create(bannerAdId, GetBannerPosition());
  max.SetViewParameter(bannerAdId, "adaptive_banner", "true");
  if (settings.useBannerBackgroundColor) {
    max.SetViewBackground(
        bannerAdId, settings.bannerColor == BannerColor::Black ? AdBackground::Black : AdBackground::White);
  }
  // A panel open now brings the banner in when it closes.
  if (!BannerHandler::IsCovering()) ShowBannerAd();
}

void BannerAd::ShowBannerAd() const {
  // The grant is read at each call and blocks only showing; Init still creates the view, and
  // hiding and destroying do not depend on it.
  if (!DataManager::RemoveAds.IsOn()) SetVisible(true);
}

void BannerAd::LogEvent(const AdEvent& event) const {
  using enum AdEvent::Type;
  switch (event.type) {
    case Loaded: return SDKLogs::ShowMessage("Banner Ad Loaded : {}", Describe(event.ad));
    case LoadFailed: return SDKLogs::ShowMessage("SDK~Banner Ad Load Failed : {}", event.error);
    case Clicked: return SDKLogs::ShowMessage("SDK~Banner Ad Clicked : {}", Describe(event.ad));
    default: return;
  }
}

}  // namespace pelvaro
