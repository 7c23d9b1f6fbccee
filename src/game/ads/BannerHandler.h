#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
}  // namespace engine

namespace pelvaro {

/// Hides the banner while its panel is shown.
class BannerHandler : public engine::Component {
 public:
  void SetBottomButtonPosition(const engine::Box* target) const;

  engine::Ref<engine::Box> bottomButtons;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelvaro
