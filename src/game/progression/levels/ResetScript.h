#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// The whole of the reset scene: applies the prestige bonus, has the run begin anew and goes back to the
/// game. It acts in the frame in which the game scene saved the old run.
class ResetScript : public engine::Component {
 public:
  static constexpr float kHighestMultiplier = 0.8f;
  // What "PrestigeSet" holds after the panel that opens by itself. After the other it holds tenths off.
  static constexpr int kChoseGems = 1;
  static constexpr int kChoseDiscount = 2;
  static constexpr int kGems = 250;

  static void Get20PercentOff();
  static void Get50PercentOff();

 private:
  void OnEnable() override;
};

}  // namespace pelvaro
