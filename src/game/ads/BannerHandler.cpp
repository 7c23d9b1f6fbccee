#include "game/ads/BannerHandler.h"

#include "engine/ui/layout/Box.h"
#include "game/core/DataManager.h"
#include "game/sdk/DravenorSdkManagerBase.h"

namespace pelvaro {

void BannerHandler::SetBottomButtonPosition(const engine::Box* target) const {
  if (!bottomButtons || !target)
    return engine::Log::Warning("Bottom buttons or position references are not assigned!");
  bottomButtons->Owner().SetLocalPosition(bottomButtons->LocalPositionFor(target->ScreenRect().Centre()));
}

void BannerHandler::OnEnable() {
  if (const auto& manager = DravenorSdkManagerBase::Instance()) manager->HideBannerAd();
}

void BannerHandler::OnDisable() {
  const auto& manager = DravenorSdkManagerBase::Instance();
  if (manager && !DataManager::RemoveAds.IsOn()) manager->ShowBannerAd();
}

}  // namespace pelvaro
