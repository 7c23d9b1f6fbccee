#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/Money.h"
#include "game/core/SavingComponent.h"

namespace pelvaro {

class SpeedBoosterTimer;

/// What gems buy in the shop. Speed boosters run side by side, their factors add up, and they count
/// wall-clock time. A time warp pays at once what some minutes of digging would; that half is in
/// BoosterManagerTimeWarp.cpp.
class BoosterManager : public SavingComponent, public engine::Singleton<BoosterManager> {
 public:
  struct Booster {
    int factor = 2;
    int minutes = 0;
  };
  struct BoosterSlot {
    Booster booster;
    int gemsRequired = 0;
    engine::Color factorTextColor;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> timeText;
    engine::Ref<engine::Image> icon;
  };
  struct TimeWarpSlot {
    int jumpTime = 0;
    int gemsRequired = 0;
    engine::Ref<engine::Label> gemsText;
    engine::Ref<engine::Label> moneyText;
  };

  void OnBoosterButtonClick(int index);
  void GiveFreeSpeedBooster(int index);
  void DailyRewardBooster(int index);
  void ActivateNewBooster(int boosterSpeed, int boostTime);
  void DeActiveBooster(int boosterSpeed);
  void HideBoosterPanel();
  /// The sum of all running factors; 1 with none.
  int CurrentBoosterSpeed() const;

  void On_Time_Warp_ButtonClick(int index);
  void GiveFreeTimeWrap() { DailyRewardTimeWrap(1); }
  void DailyRewardTimeWrap(int index);
  static Money GetTimeJumpMoney(float minutes);
  void UpdateTimeWrapsValues() const;
  void ShowTimePanel(const Money& amount) const;
  void HideTimePanel() const { timeRewardPanel->SetActive(false); }
  void OnTimeWarpCollectButtonClick();

  /// False locks the shop down to the first booster and points at it; true unlocks it.
  void ShopBoosterGuideActive(bool flag) const;
  void EndShopBoosterGuide() const;

  std::vector<BoosterSlot> boosterSlots;
  std::vector<TimeWarpSlot> timeWarpSlots;
  std::vector<Booster> dailyRewardBoosters;
  /// For the factors from 2 up.
  std::vector<engine::Sprite> boosterIcon;

  // The panel that confirms a booster.
  engine::Ref<engine::Object> boosterPanel;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> boosterFactorText;

  // The strip under the level bar.
  engine::Ref<engine::Object> timerPanel;
  engine::Ref<engine::Image> headerIconImage;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Label> multiplierBoosterText;

  engine::Ref<engine::Object> timeRewardPanel;
  engine::Ref<engine::Label> timeTextAmount;

  engine::Ref<engine::Object> guideBoosterHand;
  /// What the guide locks.
  engine::Ref<engine::Component> shopScroll;
  std::vector<engine::Ref<engine::Button>> shopBoosterButtons;

 private:
  /// The boosters of one factor share a countdown.
  struct Stack {
    int factor = 2;
    int count = 1;
    engine::Ref<SpeedBoosterTimer> timer;
  };

  void OnCreate() override { TakeInstance(); }
  void OnStart() override;
  void OnFrame() override;
  void OnSaveMoment() override;

  void ReadTunables();
  void ShowSlots() const;
  void ShowUncollectedTimeWarp() const;
  void Restore();
  SpeedBoosterTimer& AddStack(int factor, int count);
  void ApplyTotal();
  void Grant(const Booster& booster, engine::Color textColor);
  void ShowIcon(engine::Image& image, int factor) const;
  static bool TryPay(int gems);

  std::vector<Stack> _stacks;
  engine::Ref<SpeedBoosterTimer> _longest;
  bool _showTimeInHours = false;
  bool _isRestored = false;
};

}  // namespace pelvaro
