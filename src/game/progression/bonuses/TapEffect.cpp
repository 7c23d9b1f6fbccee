/*
 * Casts a ray from each new press, and on a hit plays particles there, raises the booster through
 * OnGroundTapped and books SetBoost to end it.
 */
#include "game/progression/bonuses/TapEffect.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

namespace pelvaro {

using namespace engine;

void TapEffect::OnFrame() {
  constexpr float kReach = 600;
  const Pointer* pointer = Input::Current().Primary();
  // Only the frame in which a press begins counts, so holding on does not renew the boost.
  if (!pointer || pointer->phase != Pointer::Phase::Began || !Camera::Main()) return;
  const auto hit = Physics::Raycast(Camera::Main()->ScreenToRay(pointer->position), kReach, tapMask);
  if (!hit) return;

  tapParticle->Owner().SetPosition(hit->point).SetActive(true);
  tapParticle->Play();
  SoundManager::PlayVibration(1, ImpactFeedback::Medium);
  OnGroundTapped();
  // Each hit restarts the wait, so quick taps keep one unbroken boost.
  _end.Stop();
  _end = After(boostTime, [this] { SetBoost(); });
}

void TapEffect::OnGroundTapped() { GameManager::Instance()->SetBooster(kFlatFactor); }

void TapEffect::SetBoost() {
  GameManager::Instance()->SetBooster(1);
  GameManager::Instance()->isTap = false;
}

}  // namespace pelvaro
