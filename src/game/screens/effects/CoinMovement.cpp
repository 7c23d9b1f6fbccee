/*
 * Hands out the speeds once, and on each showing wakes the coins and restarts the hiding timer.
 */
#include "game/screens/effects/CoinMovement.h"

namespace pelvaro {

using namespace engine;

void CoinMovement::OnCreate() {
  float speed = startSpeed;
  for (const auto& coin : coins) {
    coin->ChangeSpeed(speed);
    // With the defaults the coins get 500, 550, 600 and so on.
    speed += addSpeed;
  }
}

void CoinMovement::OnEnable() {
  for (const auto& coin : coins) coin->SetActive(true);
  CancelCalls();
  After(disableTime, [this] { SetActive(false); });
}

}  // namespace pelvaro
