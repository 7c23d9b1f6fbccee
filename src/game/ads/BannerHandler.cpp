#include "game/ads/BannerHandler.h"

#include "engine/scene/Slot.h"
#include "engine/ui/layout/Box.h"
#include "game/core/DataManager.h"
#include "game/sdk/DravenorSdkManagerBase.h"

namespace pelvaro {
namespace {

/// One of these panels may open over another, and the banner waits until the last of them has closed.
struct Shown {
  int panels = 0;
};

}  // namespace

bool BannerHandler::IsCovering() { return engine::Slot<Shown>().panels > 0; }

void BannerHandler::SetBottomButtonPosition(const engine::Box* target) const {
  if (!bottomButtons || !target)
    return engine::Log::Warning("Bottom buttons or position references are not assigned!");
  bottomButtons->Owner().SetLocalPosition(bottomButtons->LocalPositionFor(target->ScreenRect().Centre()));
}

void BannerHandler::OnEnable() {
  ++engine::Slot<Shown>().panels;
  if (const auto& manager = DravenorSdkManagerBase::Instance()) manager->HideBannerAd();
}

void BannerHandler::OnDisable() {
  if (--engine::Slot<Shown>().panels > 0) return;
  const auto& manager = DravenorSdkManagerBase::Instance();
  if (manager && !DataManager::RemoveAds.IsOn()) manager->ShowBannerAd();
}

}  // namespace pelvaro
