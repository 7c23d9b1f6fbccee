#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace pelvaro {

/// Spins its object about z, with its back to the viewer.
class Rotator : public engine::Component {
 public:
  int dir = 1;
  int speed = 40;

 protected:
  void OnFrame() override {
    Owner().SetLocalAngles(
        {0, 180, static_cast<float>(std::fmod(engine::Time::Scaled() * speed * dir, 360))});
  }
};

}  // namespace pelvaro
