/*
 * Shuttles a train by a chain of tweens, each of which starts the next.
 */
#include "game/world/live/TrainMovement.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kStopSeconds = 15;
constexpr float kJourneySeconds = 5;

}  // namespace

void TrainMovement::OnEnable() {
  // Hiding kills the tween wherever it is, so place and direction start afresh.
  train->SetPosition(startPoint).SetLocalScale(1).SetActive(true);
  Run(true);
}

// A leg is 15 seconds of waiting and 5 of travel, a round trip 40.
void TrainMovement::Run(bool outward) {
  _journey = train->Tween().Position(outward ? endPoint : startPoint, kJourneySeconds);
  _journey.Delay(kStopSeconds).Ease(Easing::Linear).Then([this, outward] {
    train->SetLocalScale({1, 1, outward ? -1 : 1});
    Run(!outward);
  });
}

}  // namespace pelvaro
