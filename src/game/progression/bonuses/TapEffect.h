#pragma once

#include <cstdint>

#include "engine/scene/Object.h"

namespace engine {
class ParticleEmitter;
}

namespace pelvaro {

/// Doubles the machines' speed for a moment after each press over the ground, also one that a screen takes.
class TapEffect : public engine::Component {
 public:
  /// Ends the boost.
  virtual void SetBoost();

  std::uint32_t tapMask = 0;
  engine::Ref<engine::ParticleEmitter> tapParticle;
  float boostTime = 0.4f;

 protected:
  static constexpr float kFlatFactor = 2;

  virtual void OnGroundTapped();
  void OnFrame() override;

 private:
  engine::JobHandle _end;
};

}  // namespace pelvaro
