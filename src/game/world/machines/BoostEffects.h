#pragma once

#include "engine/scene/Object.h"
#include "game/core/GameManager.h"

namespace pelvaro {

/// Shows on a machine what is hurrying it along. True when anything is.
inline bool ShowBoostEffects(engine::Object& tapEffect, engine::Object& boostEffect,
                             const GameManager& economy) {
  const bool isBoosted = economy.tempBooster || economy.isBoostEnable;
  if (tapEffect.IsActiveSelf() != economy.isTap) tapEffect.SetActive(economy.isTap);
  if (boostEffect.IsActiveSelf() != isBoosted) boostEffect.SetActive(isBoosted);
  return isBoosted || economy.isTap;
}

}  // namespace pelvaro
