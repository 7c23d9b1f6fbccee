#pragma once

#include <array>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/SharedKeys.h"
#include "game/progression/daily/SetDailyReward.h"

namespace pelvaro {

class BasePanel;
class RewardedTimer;

/// The calendar of seven daily rewards: one claim in 24 hours, and the last day's reward again after the
/// first week.
class DailyRewardManager : public engine::Component {
 public:
  static constexpr int kLastDay = 6;
  /// 0 while it is locked, 1 during the first week, 2 after it.
  static constexpr const engine::StoredInt& ActiveDailyRewards = keys::IsDailyRewardAvailable;
  static constexpr engine::StoredInt DailyRewardCompleted{"DailyRewardCompleted", 0};

  struct Day {
    /// Its object holds the `SetDailyReward`.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> dayText;
    engine::Ref<engine::Object> claimedMark;
    engine::Ref<engine::Object> tick;
  };

  /// The next day to claim, from 0; it stays at the last.
  static int GetDailyRewardIndex();

  /// Does nothing while the wait runs.
  void GetReward();
  /// Claims, if that is today's button.
  void DayButtonClick(const engine::Button& button);
  void AfterTimeComplete();

  void ActiveDailyRewardPanel();
  void HidePanel();
  void HideDailyRewardPanel();
  // Each after 20 seconds.
  void ActiveDailyRewardButton();
  void PanelActive();

  /// As authored; the tunable order rearranges them at creation.
  std::vector<Day> rewardedBtns;
  engine::Ref<SetDailyReward> megaRewardButton;
  engine::Ref<engine::Animator> seventhDayRewardAnimations;
  GemsInDailyReward gemsInDailyReward;
  CurrencyInDailyReward currencyInDailyReward;

  engine::Ref<BasePanel> dailyRewardPanel;
  engine::Ref<RewardedTimer> rewardedTimer;
  engine::Ref<engine::Object> claimButton;
  /// What the panel says: claim, claimed, come back tomorrow.
  std::array<engine::Ref<engine::Object>, 3> claimButtonObjects;
  engine::Ref<engine::Object> TimerTab;
  /// On the main screen, from when the calendar is unlocked.
  engine::Ref<engine::Object> dailyButton;
  engine::Ref<engine::Object> daliyClaimAlert;

 private:
  enum Saying { kClaim, kClaimed, kComeBack };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  void ArrangeDays();
  void SortingDailyRewards() const;
  void ClaimLastDay();
  void AfterClaim();
  void Say(Saying saying) const;
  void PulseToday(bool on);

  engine::JobHandle _switchToComeBack;
  engine::JobHandle _hideAlert;
  engine::Tween _megaReward;
};

}  // namespace pelvaro
