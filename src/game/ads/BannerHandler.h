#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
}  // namespace engine

namespace pelvaro {

/// Hides the banner while its panel is shown.
class BannerHandler : public engine::Component {
 public:
  /// Whether a panel that hides the banner is shown, so that a banner coming in now must wait for it.
  static bool IsCovering();

  void SetBottomButtonPosition(const engine::Box* target) const;

  engine::Ref<engine::Box> bottomButtons;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelvaro
