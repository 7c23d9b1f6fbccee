#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// An office in the world: a tap on its `Pressable` opens the managers of its kind.
class OpenManagerPanel : public engine::Component {
 public:
  bool isDigManager = false;

 private:
  void OnCreate() override;
};

}  // namespace pelvaro
