#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/core/Money.h"
#include "game/screens/BasePanel.h"

namespace pelvaro {

class HudScript;

/// Raises the level and pays its bonus: plain, multiplied for a video, or tripled for gems.
class LevelUpPanel : public BasePanel {
 public:
  static constexpr int kGemFactor = 3;

  void OpenPanel() override;
  /// The plain claim.
  void ClosePanel() override;
  void GiveRewardWithRewardedVideo() override;
  void GiveRewardWithGems();
  void ShowCrossButton();

  int gemRequiredToGetReward = 10;
  engine::Ref<HudScript> hudScript;
  engine::Ref<engine::Label> levelUpRewardText;
  engine::Ref<engine::Label> levelUpRewardX3Text;
  engine::Ref<engine::Label> levelUpRewardX5Text;
  engine::Ref<engine::Label> xValueText;
  // Both make the plain claim, and show a moment after the panel does.
  engine::Ref<engine::Object> btnCloseLevelUp;
  engine::Ref<engine::Object> closeButton;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }

  void Claim(int factor);

  Money _levelUpBonusMoney;
};

}  // namespace pelvaro
