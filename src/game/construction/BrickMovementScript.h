#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// A brick that flies to just above a place, drops onto it and gives way to the object that belongs there.
class BrickMovementScript : public engine::Component {
 public:
  void SetBrickPosition(engine::Object& target, engine::Vec3 upPos);

 protected:
  void OnFrame() override;

 private:
  void Land();

  engine::Vec3 _upPosition{0};
  engine::Ref<engine::Object> _targetObject;
  bool _placeBrick = true;
};

}  // namespace pelvaro
