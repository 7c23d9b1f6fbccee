#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/graphics/Label.h"

namespace pelvaro {

/// The label that counts down to a legacy interstitial, for as long as its object shows. It stands still
/// under a panel.
class AdsTimer : public engine::Component {
 public:
  void ShowTimer();
  void ResetTimer();

  engine::Ref<engine::Label> timerText;
  engine::Event<> wasReset;

 private:
  void OnEnable() override { StartRoutine(StartTimer()); }
  engine::Routine StartTimer();

  float _waitTime = 0;
};

}  // namespace pelvaro
