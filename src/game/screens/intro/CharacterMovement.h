#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "game/screens/intro/RigidFallScript.h"

namespace pelvaro {

/// The builder of the intro's first scene, who walks up for a selfie while his tower falls down behind him.
class CharacterMovement : public engine::Component {
 public:
  /// The state in which he poses, and the parameter that ends the pose.
  static constexpr const char* Selfie = "Selfie";

  /// Called by the pose when the picture is taken. It sets off all the rest of the scene.
  void ActivateParticle();
  void DeactivateParticle() { particle->SetActive(false); }

  engine::Ref<engine::Object> targetPoint;
  /// In units a second.
  float speed = 1;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> particle;
  engine::Ref<engine::ParticleEmitter> confetti;
  engine::Ref<RigidFallScript> rigidFall;
  engine::Ref<engine::Object> camera;

 private:
  void OnPhysicsStep() override;
  engine::Routine RunMishap();

  bool _once = true;
};

}  // namespace pelvaro
