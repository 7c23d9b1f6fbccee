#pragma once

#include <vector>

#include "game/screens/effects/CoinsMove.h"

namespace pelvaro {

/// A handful of flying coins, each faster than the last. It hides on time, whether or not all have arrived.
class CoinMovement : public engine::Component {
 public:
  std::vector<engine::Ref<CoinsMove>> coins;
  float startSpeed = 500;
  float addSpeed = 50;
  float disableTime = 3;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace pelvaro
