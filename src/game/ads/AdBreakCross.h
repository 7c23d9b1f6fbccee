#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// Sits on the remove-ads offer that the ad-break warning opens.
class AdBreakCross : public engine::Component {
 public:
  /// Whether that offer is showing.
  static bool AdBreakPanel();

  /// Hides the offer and lets the warning count on.
  void CloseRemoveAdsPanel();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelvaro
