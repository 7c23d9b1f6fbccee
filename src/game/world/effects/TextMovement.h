#pragma once

#include "engine/scene/Object.h"
#include "game/core/Money.h"

namespace engine {
class Label;
}

namespace pelvaro {

/// The amount that floats up from a machine when it is paid.
class TextMovement : public engine::Component {
 public:
  static constexpr float kSeconds = 1.5f;

  /// Starts it anew, also while it is still rising.
  void OnPool(bool isGolden);
  void DisableMe();

  engine::Ref<engine::Label> earningText;
  engine::Ref<engine::Object> targetToMove;
  Money reward;

 protected:
  void OnLateFrame() override;
};

}  // namespace pelvaro
