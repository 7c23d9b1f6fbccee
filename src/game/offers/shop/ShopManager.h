#pragma once

#include "engine/scene/Object.h"
#include "game/ads/PanelCloseInterstitial.h"

namespace pelvaro {

/// The question that comes before ads are removed.
class ShopManager : public engine::Component {
 public:
  void openConformationPanel() { removeAdsConformationPanel->SetActive(true); }
  void HideConformPanel() {
    removeAdsConformationPanel->SetActive(false);
    PanelCloseInterstitial::TryShow();
  }

  engine::Ref<engine::Object> removeAdsConformationPanel;
};

}  // namespace pelvaro
