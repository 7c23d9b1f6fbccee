/*
 * Runs the claim cycle of the daily calendar. The stored index names the next day,
 * RewardedTimer::TimerExpire tells whether a wait runs, and ActiveDailyRewards tells which phase
 * the calendar is in; the day buttons and their marks are worked out from these. GetReward starts
 * the wait, pays through the day's SetDailyReward and redraws, and RewardedTimer calls
 * AfterTimeComplete when the wait ends. Stored values must change before SortingDailyRewards runs,
 * since it reads them anew.
 */
#include "game/progression/daily/DailyRewardManager.h"

#include <algorithm>

#include "engine/text/Parse.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/progression/boosters/BoosterManager.h"
#include "game/progression/daily/RewardedTimer.h"
#include "game/progression/rewards/FreeGemsTimer.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr StoredInt kIndex{"GetDailyRewardIndex", 0};
constexpr int kOpensAtLevel = 4;

constexpr float kUnlockSeconds = 20;
constexpr float kComeBackSeconds = 30;
constexpr float kHideAlertSeconds = 35;
constexpr float kMegaRewardSeconds = 1.2f;

bool HasCalendar() { return !Preferences::Instance().dailyRewardOrder.empty(); }
bool IsWaiting() { return RewardedTimer::TimerExpire.IsOn(); }
void Report(int days) { EventManagerScript::OnAchievementCompleted(AchievementType::DailyAchieve, days); }

}  // namespace

// A stored value outside 0 to 6 is pulled back in, 9 to 6 for instance, so the result can index
// seven days.
int DailyRewardManager::GetDailyRewardIndex() { return std::clamp(kIndex.Get(), 0, kLastDay); }

void DailyRewardManager::OnCreate() {
  ArrangeDays();
  Say(kClaim);
  TimerTab->SetActive(false);
  // A wait still running from an earlier session brings back the claimed state, with the come-back
  // message to follow.
  if (IsWaiting()) AfterClaim();
}

// A day that the order leaves out or names wrongly keeps its authored turn among the rest.
void DailyRewardManager::ArrangeDays() {
  std::vector<Day> rest = rewardedBtns, arranged;
  for (const std::string& entry : SplitList(Preferences::Instance().dailyRewardOrder)) {
    const int authored = ParseInt(entry).value_or(-1);
    if (authored < 0 || authored >= std::ssize(rest) || !rest[authored].button) {
      Log::Warning("The daily reward order cannot be followed from \"{}\" on.", entry);
      // The entries before the bad one still count. With seven days, "2,0,2,5" stops at the second
      // 2 and gives 2, 0, 1, 3, 4, 5, 6.
      break;
    }
    // Emptying the slot makes a repeated entry fail the button test above, and keeps the day from
    // being copied a second time with the rest.
    arranged.push_back(std::exchange(rest[authored], {}));
  }
  std::ranges::copy_if(rest, std::back_inserter(arranged), [](const Day& day) { return bool(day.button); });
  rewardedBtns = std::move(arranged);

  for (int i = 0; const Day& day : rewardedBtns) {
    day.dayText->SetText(Localised("DailyDay", ++i));
    day.button->Owner().BringToFront();
  }
}

void DailyRewardManager::OnStart() {
  SortingDailyRewards();
  // The panel opens by itself here in state 1 only; in state 2, after the first week, a start of
  // the game does not bring it up.
  const bool isDue = !IsWaiting() && ActiveDailyRewards.Get() == 1 && HasCalendar() &&
                     GameManager::Instance()->currentLevel >= kOpensAtLevel;
  daliyClaimAlert->SetActive(isDue);
  if (isDue) ActiveDailyRewardPanel();
  if (GetDailyRewardIndex() == 0 && !IsWaiting()) AfterTimeComplete();
  PulseToday(!IsWaiting());
  After(1, [] { Report(GetDailyRewardIndex()); });
}

void DailyRewardManager::OnFrame() {
  if (!dailyButton->IsActiveSelf() && ActiveDailyRewards.Get() > 0 && HasCalendar())
    dailyButton->SetActive(true);
}

// The last day's reward waits for an animation, which a game that is left may never finish.
void DailyRewardManager::OnPause(bool paused) {
  if (paused) _megaReward.Complete();
}

void DailyRewardManager::SortingDailyRewards() const {
  const int today = GetDailyRewardIndex();
  for (int i = 0; i < std::ssize(rewardedBtns); ++i) {
    const Day& day = rewardedBtns[i];
    // GetReward has already moved the index on, so during a wait today's entry is the day still to
    // come and gets no mark. The last day keeps its index, and there state 2 with a running wait
    // means claimed.
    const bool isClaimed = i < today || (i == today && IsWaiting() && ActiveDailyRewards.Get() == 2);
    // Past days stay interactable, but DayButtonClick claims for today's button alone.
    day.button->SetInteractable(i < today || (i == today && !IsWaiting()));
    day.claimedMark->SetActive(isClaimed);
    day.tick->SetActive(isClaimed);
    day.dayText->SetActive(!isClaimed);
    if (i == kLastDay) seventhDayRewardAnimations->SetBool("Play", today == kLastDay && !isClaimed);
  }
}

void DailyRewardManager::PulseToday(bool on) {
  // Old tweens go first, so repeated calls do not stack pulses and the day pulsed before returns
  // to its normal size.
  for (const Day& day : rewardedBtns) day.button->Owner().SetLocalScale(1).Tween().KillAll();
  // The last day is animated by seventhDayRewardAnimations instead, set in SortingDailyRewards.
  if (!on || GetDailyRewardIndex() >= kLastDay) return;
  rewardedBtns[GetDailyRewardIndex()].button->Tween().Scale(1.07f, 0.4f).Loops(Tween::kForever, Loop::Yoyo);
}

void DailyRewardManager::DayButtonClick(const Button& button) {
  if (rewardedBtns[GetDailyRewardIndex()].button == &button) GetReward();
}

void DailyRewardManager::GetReward() {
  if (IsWaiting()) return;
  const int today = GetDailyRewardIndex();
  PulseToday(false);
  // Comes before any payment: from here IsWaiting is true, so a second click returns at the top
  // and the redraw below sees the wait.
  rewardedTimer->showBooster();
  if (today < kLastDay) {
    // The step to the next day is made before AssignReward, which ends by saving the game.
    kIndex.Set(today + 1);
    rewardedBtns[today].button->Owner().Get<SetDailyReward>().AssignReward();
    Report(today);
  } else {
    ClaimLastDay();
  }
  AfterClaim();
  SortingDailyRewards();
  _hideAlert = After(kHideAlertSeconds, [this] { daliyClaimAlert->SetActive(false); });
}

void DailyRewardManager::ClaimLastDay() {
  DailyRewardCompleted.Set(1);
  ActiveDailyRewards.Set(2);
  Report(kLastDay + 1);
  // Delayed because GetReward calls AfterClaim straight after this, and that shows the timer tab;
  // hiding it at once would be undone.
  After(0.1f, [this] {
    rewardedTimer->StopTicking();
    TimerTab->SetActive(false);
  });
  _megaReward = Tween().Wait(kMegaRewardSeconds).Then([this] {
    if (dailyRewardPanel->IsActive()) HideDailyRewardPanel();
    megaRewardButton->AssignReward();
  });
}

void DailyRewardManager::AfterClaim() {
  claimButton->SetActive(false);
  Say(kClaimed);
  _switchToComeBack = After(kComeBackSeconds, [this] { Say(kComeBack); });
  TimerTab->SetActive(true);
}

void DailyRewardManager::AfterTimeComplete() {
  // A wait can end within 30 seconds of AfterClaim, when the game was started near its end. Left
  // alone, the pending job would then replace the claim message with the come-back one.
  _switchToComeBack.Stop();
  _hideAlert.Stop();
  if (ActiveDailyRewards.Get() > 0 && HasCalendar()) {
    daliyClaimAlert->SetActive(true);
    claimButton->SetActive(true);
  }
  Say(kClaim);
  TimerTab->SetActive(false);
  SortingDailyRewards();
  PulseToday(true);
}

void DailyRewardManager::Say(Saying saying) const {
  // Saying doubles as the index into the objects, so both must keep the same order: kClaimed,
  // which is 1, shows the second object and hides the others.
  for (int i = 0; const auto& object : claimButtonObjects) object->SetActive(i++ == saying);
}

void DailyRewardManager::ActiveDailyRewardButton() {
  // The wait is looked up when the 20 seconds are over, so a claim made in the meantime keeps the
  // alert off.
  After(kUnlockSeconds, [this] { daliyClaimAlert->SetActive(!IsWaiting()); });
}

void DailyRewardManager::PanelActive() {
  After(kUnlockSeconds, [this] { ActiveDailyRewardPanel(); });
}

void DailyRewardManager::ActiveDailyRewardPanel() {
  if (!HasCalendar()) return;
  GamePlayGui& gui = *GamePlayGui::Instance();
  gui.ShowPopUp(*dailyRewardPanel);
  // When the pop-up did not come up, the free gems tab stays as it is and no sound is played.
  if (!dailyRewardPanel->IsActive()) return;
  gui.freeGemsManager->freeGemsTab->SetActive(false);
  BoosterManager::Instance()->UpdateTimeWrapsValues();
  SoundManager::Instance()->PlaAllPanelOpenSound();
  vibrationManager::vibration(5, ImpactFeedback::Medium);
}

void DailyRewardManager::HidePanel() {
  GamePlayGui::Instance()->ActiveFreeGemsTab();
  dailyRewardPanel->ClosePanel();
  SoundManager::Instance()->PlaAllPanelCloseSound();
  vibrationManager::vibration(2, ImpactFeedback::Light);
}

void DailyRewardManager::HideDailyRewardPanel() {
  GamePlayGui::Instance()->ActiveFreeGemsTab();
  GamePlayGui::Instance()->HidePopUp();
}

}  // namespace pelvaro
