#pragma once

#include <string_view>
#include <vector>
#include "engine/scene/Object.h"

namespace pelvaro {

/// Loose pieces of ground that fall away and vanish when a blade touches the collider on its object.
class PatchedHandler : public engine::Component {
 public:
  static constexpr std::string_view kBladeTag = "Blade";

  /// Each has a kinematic `Rigidbody`.
  std::vector<engine::Ref<engine::Object>> patches;

 private:
  void OnCreate() override;
  void Touch(engine::Object& other);
};

}  // namespace pelvaro
