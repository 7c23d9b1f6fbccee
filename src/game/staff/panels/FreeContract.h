#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace pelvaro {

class StaffPanel;

/// The wait for the next free hire, on the hiring panel. Each kind has its own free hire, but they share one
/// countdown, which runs from the latest.
class FreeContract : public SavingComponent {
 public:
  static constexpr float freeManagerTimeInSeconds = 3600;

  FreeContract() : SavingComponent(kOnDisable | kOnFocusLoss | kOnPause) {}

  /// For the kind that the panel serves.
  bool IsReady() const;
  void Spend();

  engine::Ref<StaffPanel> panel;
  engine::Ref<engine::Object> readyObject;
  engine::Ref<engine::Object> waitingObject;
  engine::Ref<engine::Label> timerText;

 private:
  void OnEnable() override { OnReturn(); }
  void OnFrame() override;
  void OnSaveMoment() override;
  void OnReturn() override;

  void Refresh();

  PersistedCountdown _wait{"FreeManagerTimer", "FreeManagerTime", freeManagerTimeInSeconds};
};

}  // namespace pelvaro
