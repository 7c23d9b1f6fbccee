#pragma once

#include "engine/storage/Stored.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/Money.h"
#include "game/screens/OffStackPanel.h"

namespace pelvaro {

class VipHelicopter;

/// What the helicopter's passenger offers. Either answer sends the helicopter away.
class VipPanel : public OffStackPanel {
 public:
  /// Rewards collected.
  static constexpr engine::StoredInt VipBonusAchievement{"VipBonusAchievement", 0};

  using OffStackPanel::OpenPanel;
  void OpenPanel(VipHelicopter& clickedVip);
  void CollectClick();
  void NoThanksClick();
  void SetEvent() const;

  engine::Ref<engine::Label> rewardText;
  Money rewardMoney;

 private:
  void ShowValues();
  void GoHelicopter();

  engine::Ref<VipHelicopter> _currentClickedHelicopter;
};

}  // namespace pelvaro
