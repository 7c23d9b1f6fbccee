#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace pelvaro {

/// The day for which a full bank is on offer. A bank that is still full at its end is emptied.
class PiggyBankTimer : public SavingComponent {
 public:
  void StartTimer();

  engine::Ref<engine::Label> timerText;

 private:
  static constexpr float kSeconds = 86400;

  void OnEnable() override { _countdown.Restore(); }
  void OnFrame() override;
  void OnSaveMoment() override { _countdown.Save(); }
  void OnReturn() override { _countdown.Restore(); }

  PersistedCountdown _countdown{"PiggyBankTime", "PiggyBankMaxTime", kSeconds};
  bool _isRunning = false;
};

}  // namespace pelvaro
