#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Hides or destroys its object some time after it was last shown.
class DisableObject : public engine::Component {
 public:
  void Disable() {
    if (isDestroy) return Owner().Destroy();
    SetActive(false);
  }

  float deactiveTime = 1;
  bool isDestroy = false;

 private:
  void OnEnable() override {
    CancelCalls();
    After(deactiveTime, [this] { Disable(); });
  }
};

}  // namespace pelvaro
