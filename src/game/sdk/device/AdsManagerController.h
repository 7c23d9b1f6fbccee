#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// On Android, switches on its first child, which holds the legacy ad managers, and keeps it for the run.
class AdsManagerController : public engine::Component {
 public:
  bool isAndroid = false;

 private:
  void OnCreate() override;
};

}  // namespace pelvaro
