#pragma once

#include "game/progression/bonuses/TapEffect.h"

namespace pelvaro {

/// The game's tap boost, which by its tunable grows with each tap of a run.
class TapEffects : public TapEffect {
 public:
  /// One step up.
  void SetBooster();
  void SetBoost() override;

 private:
  void OnCreate() override;
  void OnGroundTapped() override;

  int _tapIndex = 0;
  int _tapsSinceReport = 0;
};

}  // namespace pelvaro
