#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Pops its object up each time it is shown, and has shrunk it away after `lifetime`. An older text makes way
/// at once for a new one that would cover it, so amounts never pile up.
class FloatingText : public engine::Component {
 public:
  explicit FloatingText(float lifetime) : _lifetime(lifetime) {}

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void MakeRoom() const;

  float _lifetime;
  float _age = 0;
  float _left = 0;
};

}  // namespace pelvaro
