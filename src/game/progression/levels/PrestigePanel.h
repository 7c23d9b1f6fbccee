#pragma once

#include "engine/storage/Stored.h"
#include "engine/ui/graphics/Label.h"
#include "game/screens/BasePanel.h"

namespace pelvaro {

/// Offers a new run once the city is complete: for lower prices or, when those are at their lowest, for gems.
/// All that a prestige changes is written in one frame, so the disk holds the old run or the new one.
class PrestigePanel : public BasePanel {
 public:
  static constexpr engine::StoredInt IsPrestigeAnimatedFirstTime{"IsPrestigeAnimatedFirstTime", 0};

  /// It pulses until it has been opened once.
  void ShowPrestigeButton() const;
  void HidePrestigeButton() const;
  void OpenPanel() override;

  void Get20PercentOff();
  /// For the gems that the reset itself pays.
  void ResetGame();
  /// For `gemsAmount`.
  void ResetGameWithGems();
  static void LoadResetScene();

  bool isChoiceBased = false;
  int gemsAmount = 200;
  engine::Ref<engine::Object> prestigeButton;
  engine::Ref<engine::Component> prestigeButtonPulse;
  engine::Ref<engine::Object> costButton;
  engine::Ref<engine::Object> gemsButton;
  engine::Ref<engine::Label> costText;
  engine::Ref<engine::Label> gemsText;

 private:
  void OnCreate() override;
  void OnDisable() override;

  bool _isLeaving = false;
};

}  // namespace pelvaro
