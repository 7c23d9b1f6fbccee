#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Keeps another object hidden while it is enabled and shown while it is not, or the reverse.
class EnableDisable : public engine::Component {
 public:
  engine::Ref<engine::Object> emptyObject;
  bool isReverse = false;

 private:
  void OnEnable() override { emptyObject->SetActive(isReverse); }
  void OnDisable() override {
    if (emptyObject) emptyObject->SetActive(!isReverse);
  }
};

}  // namespace pelvaro
