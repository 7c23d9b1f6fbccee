#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace pelvaro {

/// The tab on the main screen that gives a few gems once an hour, from the third level on.
class FreeGemsTimer : public SavingComponent {
 public:
  static constexpr int kGems = 5;
  static constexpr int kFirstLevel = 3;
  static constexpr float kWaitSeconds = 3600;

  void ButtonClick();
  void ResetGemsTime() const { _countdown.DeleteKeys(); }
  void TimeInitialize() { _countdown.SetDuration(kWaitSeconds); }
  std::string GetRemainingTime() const;

  bool canClaim = false;
  engine::Ref<engine::Object> freeGemsTab;
  engine::Ref<engine::Button> rewardButton;
  /// The tab shows one or the other.
  engine::Ref<engine::Label> gemsTimer;
  engine::Ref<engine::Object> freeText;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnSaveMoment() override;
  void OnReturn() override;
  void SetClaimable(bool claimable);

  /// The first gems need no wait.
  PersistedCountdown _countdown{"FreeGemsTimerFreeGemsRewardedTime", "FreeGemsTimer", 0};
};

}  // namespace pelvaro
