#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// Shows some objects and hides others while it is enabled, and does the reverse when it is disabled.
class EnableDisableObjs : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> ObjsTo_On;
  std::vector<engine::Ref<engine::Object>> ObjsTo_Off;

 private:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }

  void Switch(bool enabled) const {
    for (const auto& object : ObjsTo_On) {
      if (object) object->SetActive(enabled);
    }
    for (const auto& object : ObjsTo_Off) {
      if (object) object->SetActive(!enabled);
    }
  }
};

}  // namespace pelvaro
