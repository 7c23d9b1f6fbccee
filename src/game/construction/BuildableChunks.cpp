/*
 * Flies a brick to its stone at a speed that scales with the game's boost factor. StartMoving sets
 * the course, CustomUpdate advances it, and arrival shows the stone with a particle and hides the
 * brick.
 */
#include "game/construction/BuildableChunks.h"

#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "game/core/GameManager.h"
#include "game/world/PathFollower.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kSpeed = 12;
constexpr float kSuperSpeed = 24;

}  // namespace

void BuildableChunks::StartMoving(const Stone& targetObject, Vec3 startPosition, bool isSuperBooster) {
  // Has to precede the next line, which overwrites the old stone.
  if (_moveToTarget) target.Show();
  target = targetObject;
  _targetPosition = target.Position();
  _speed = isSuperBooster ? kSuperSpeed : kSpeed;
  _moveToTarget = true;
  // A super booster's stone appears at launch rather than on arrival.
  if (isSuperBooster) target.Show();
  if (auto* model = Owner().Find<Model>()) model->tint = target.Color();
  Owner().Teleport(startPosition).SetActive(true);
}

void BuildableChunks::MoveToTarget() {
  // At speed 12, a frame of 0.02 seconds and a boost of 2 give a step of 0.48.
  const float step = _speed * Time::Delta() * GameManager::Instance()->boostFactor;
  const Vec3 position = MoveTowards(Owner().Position(), _targetPosition, step);
  Owner().SetPosition(position);
  if (glm::distance(position, _targetPosition) >= PathFollower::kReach) return;

  _moveToTarget = false;
  ParticleManager::Instance()->GetBlockParticle(_targetPosition);
  target.Show();
  SetActive(false);
}

}  // namespace pelvaro
