/*
 * Each call turns the object by its rate times the frame time, so the speed does not depend on the
 * frame rate.
 */
#include "game/world/AutoMoveAndRotate.h"

#include "engine/scene/Time.h"
#include "game/core/GameManager.h"

namespace pelvaro {

using namespace engine;

void AutoMoveAndRotate::CustomUpdate() {
  const float boost = isEffectedByBooster ? GameManager::Instance()->boostFactor : 1;
  const Quat turn = FromAngles(rotateDegreesPerSecond * Time::Delta() * boost);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Normalizing keeps rounding errors from building up.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
  } else {
    Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
  }
}

}  // namespace pelvaro
