/*
 * Lays a wide, thin collider without a model for taps to hit, and gives TapEffects the mask and
 * the particles that go with it.
 */
#include "art/world/Effects.h"
#include "engine/physics/Physics.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/progression/bonuses/TapEffects.h"
#include "scenes/bonuses/Bonuses.h"

namespace pelvaro {

using namespace engine;

void BuildTapBoost(Object& scene) {
  constexpr int kGroundLayer = 8;
  constexpr float kGroundSide = 1000;
  constexpr float kGroundThickness = 0.02f;

  auto& taps = scene.AddChild("TapEffects").Add<TapEffects>();
  Object& ground = taps.Owner().AddChild("tapGround").SetLayer(kGroundLayer);
  ground.Add<Collider>(Shape::Box({kGroundSide, kGroundThickness, kGroundSide}));
  // Built from the same constant as the ground's layer, so the two cannot drift apart.
  taps.tapMask = Physics::MaskOf(kGroundLayer);
  // Inactive, so no burst plays on opening.
  taps.tapParticle = taps.Owner().AddChild("tapParticle").SetActive(false).Add<ParticleEmitter>(TapBurst());
}

}  // namespace pelvaro
