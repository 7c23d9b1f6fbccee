#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/screens/BasePanel.h"

namespace pelvaro {

/// The shop, which slides in and out and scrolls to the section that the player came for.
class ShopPanel : public BasePanel {
 public:
  enum Section { kCoins = 0, kGems = 1, kEnd = 2 };

  void OpenPanel() override;
  void ScrollToPosition(int position) override;
  /// Slides out, then closes.
  void OuterExecution();

  void RefreshRemoveAdsUi(bool adsRemoved) const;
  void ShowRemoveAdsPanel() const;
  void HideRemoveAdsPanel();

  /// Tells the player that ads are gone.
  engine::Ref<engine::Object> removeAdsPanel;
  /// The remove-ads entry shows one or the other.
  engine::Ref<engine::Object> priceText;
  engine::Ref<engine::Object> activeText;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Object> innerShopPanel;
  engine::Ref<engine::Graphic> bg;
  /// Where the sections begin.
  engine::Ref<engine::Box> gemLocation;
  engine::Ref<engine::Box> coinLocation;
  engine::Vec3 endingPosition{0};
  engine::Vec3 outerPosition{0};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Tween _scrolling;
  engine::Tween _leaving;
};

}  // namespace pelvaro
