/*
 * Walks the character towards his target on each physics step and starts the pose on arrival. The
 * pose calls ActivateParticle, which runs the timed mishap and ends by handing over to
 * IntroUiManager.
 */
#include "game/screens/intro/CharacterMovement.h"

#include "engine/scene/Time.h"
#include "game/screens/intro/IntroUiManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

void CharacterMovement::OnPhysicsStep() {
  const Vec3 target = targetPoint->Position();
  Owner().SetPosition(MoveTowards(Owner().Position(), target, speed * Time::Delta()));
  // The exchange stands behind the distance test, so the flag is spent only on arrival and the
  // pose is started once, though this step goes on running.
  if (glm::distance(Owner().Position(), target) < kArrivalDistance && std::exchange(_once, false)) {
    animator->Play(Selfie);
  }
}

void CharacterMovement::ActivateParticle() {
  particle->SetActive(true);
  confetti->Play();
  StartRoutine(RunMishap());
}

Routine CharacterMovement::RunMishap() {
  co_await Seconds(1);
  rigidFall->MakeItRain();

  co_await Seconds(1);
  DeactivateParticle();
  confetti->Stop();
  animator->SetBool(Selfie, true);
  IntroUiManager::Instance()->ShowText();

  co_await Seconds(2);
  intro::kAftermath.Approach(*camera, 1).Then([] { IntroUiManager::Instance()->Fail(); });
}

}  // namespace pelvaro
