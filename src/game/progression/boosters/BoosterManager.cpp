/*
 * Sells and grants timed speed boosters, whose factors add up to one speed. A purchase, a free
 * booster or a daily reward passes through Grant to ActivateNewBooster, which keeps one stack and
 * one timer for each factor; ApplyTotal then tells GameManager the new sum and picks the timer to
 * display. The stacks are stored as lists of factors and counts, and Restore rebuilds them at the
 * start. A change to the stacks needs ApplyTotal after it, since the speed and the strip do not
 * follow by themselves.
 */
#include "game/progression/boosters/BoosterManager.h"

#include <algorithm>

#include "engine/text/Parse.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/vibrationManager.h"
#include "game/progression/boosters/SpeedBoosterTimer.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr StoredText kActivatedBoosterSpeed{"ActivatedBoosterSpeed"};
constexpr StoredText kActivatedBoosterCount{"ActivatedBoosterCount"};
constexpr StoredInt kTotalActivatedBooster{"TotalActivatedBooster", 0};

constexpr int kMinute = 60;
constexpr int kHour = 3600;
/// No stored factor or count beyond this can be the game's own.
constexpr int kLargestEntry = 10000;
constexpr float kRestoreSeconds = 0.1f;
constexpr float kStripShown = -125;
constexpr float kStripHidden = 250;
constexpr float kStripSeconds = 0.25f;

// A missing, unreadable, negative or too large entry becomes 0, which Restore takes as a reason to
// skip it.
int ReadEntry(const std::vector<std::string>& entries, int index) {
  const int entry = index < std::ssize(entries) ? ParseInt(entries[index]).value_or(0) : 0;
  return entry > 0 && entry <= kLargestEntry ? entry : 0;
}

}  // namespace

void BoosterManager::OnStart() {
  // The tunables must be read first, as the next line uses the first slot's price; there must be
  // at least one slot.
  ReadTunables();
  GameManager::Instance()->guideRequiredDiamonds = boosterSlots.front().gemsRequired;
  ShowSlots();
  Restore();
  UpdateTimeWrapsValues();
  ShowUncollectedTimeWarp();
}

void BoosterManager::ReadTunables() {
  const Preferences& tunables = Preferences::Instance();
  const auto list = [](const std::string& text) { return ParseIntList(text).value_or(std::vector<int>{}); };
  const auto prices = list(tunables.shop_boosters_gems_amount),
             minutes = list(tunables.shop_boosters_time_string),
             factors = list(tunables.shop_boosters_factor_value);
  for (int i = 0; i < std::ssize(boosterSlots); ++i) {
    BoosterSlot& slot = boosterSlots[i];
    slot.gemsRequired = EntryOrLast(prices, i, slot.gemsRequired);
    // The upper limit matches ReadEntry, so that a tuned factor is not dropped on the next
    // restore; a factor of 0 is raised to 1.
    slot.booster = {std::clamp(EntryOrLast(factors, i, slot.booster.factor), 1, kLargestEntry),
                    std::clamp(EntryOrLast(minutes, i, slot.booster.minutes), 0, kLargestEntry)};
  }
}

void BoosterManager::ShowSlots() const {
  for (const BoosterSlot& slot : boosterSlots) {
    slot.priceText->SetText(std::to_string(slot.gemsRequired));
    ShowIcon(*slot.icon, slot.booster.factor);
    slot.timeText->SetText(Caption([minutes = slot.booster.minutes] {
      return minutes < kMinute ? std::to_string(minutes) + Tr("min")
                               : std::to_string(minutes / kMinute) + Tr("hr");
    }));
  }
  for (const TimeWarpSlot& slot : timeWarpSlots) slot.gemsText->SetText(std::to_string(slot.gemsRequired));
}

void BoosterManager::ShowIcon(Image& image, int factor) const {
  // Factor 2 uses the first icon; a factor without an icon leaves the image as it was.
  if (factor >= 2 && factor - 2 < std::ssize(boosterIcon)) image.sprite = boosterIcon[factor - 2];
}

bool BoosterManager::TryPay(int gems) {
  GameManager& economy = *GameManager::Instance();
  if (economy.totalDiamonds >= gems) {
    economy.DetectDiamonds(gems);
    return true;
  }
  GamePlayGui::Instance()->isShopPanelActive = true;
  GamePlayGui::Instance()->ShowNotEnoughPanel();
  return false;
}

void BoosterManager::OnBoosterButtonClick(int index) {
  if (index < 0 || index >= std::ssize(boosterSlots)) return;
  const BoosterSlot& slot = boosterSlots[index];
  if (TryPay(slot.gemsRequired)) {
    GiveFreeSpeedBooster(index);
    GameManager::Instance()->SaveData();
    AnalyticEvents::Log_shopBoosters_getEvent(fmt::format("x{}", slot.booster.factor));
  } else {
    Log::Info("Not Enough Diamonds. You Need {} More Diamonds", slot.gemsRequired);
  }
  vibrationManager::vibration(5, ImpactFeedback::Medium);
  EndShopBoosterGuide();
}

void BoosterManager::GiveFreeSpeedBooster(int index) {
  Grant(boosterSlots.at(index).booster, boosterSlots.at(index).factorTextColor);
}

void BoosterManager::DailyRewardBooster(int index) {
  Grant(dailyRewardBoosters.at(index), boosterSlots.back().factorTextColor);
}

void BoosterManager::Grant(const Booster& booster, Color textColor) {
  ActivateNewBooster(booster.factor, booster.minutes * kMinute);
  ShowIcon(*iconImage, booster.factor);
  boosterFactorText->SetText(Localised("BoosterRuns", booster.factor));
  boosterFactorText->color = textColor;
  boosterPanel->SetActive(true);
  ShowIcon(*headerIconImage, booster.factor);
  Log::Info("headerBoosterIcon    {}", booster.factor);
}

void BoosterManager::HideBoosterPanel() {
  boosterPanel->SetActive(false);
  vibrationManager::vibration(3, ImpactFeedback::Medium);
}

int BoosterManager::CurrentBoosterSpeed() const {
  int total = 0;
  for (const Stack& stack : _stacks) total += stack.factor * stack.count;
  // With x2 twice and x5 once the sum is 2 * 2 + 5 = 9; with nothing running the speed is 1.
  return std::max(total, 1);
}

// A booster as strong as all that run together takes over their time; any other joins those of its own
// factor.
void BoosterManager::ActivateNewBooster(int boosterSpeed, int boostTime) {
  // Say x2 has 100 seconds left and x3 has 50, so the speed is 5. A new x5 of 60 seconds replaces
  // both and runs 60 + 100 + 50 = 210 seconds. A new x2 of 60 seconds instead gives a stack of two
  // for 160 seconds, and a speed of 2 * 2 + 3 = 7. The test comes before the erasing, which
  // changes the sum.
  const bool merges = boosterSpeed == CurrentBoosterSpeed();
  int count = 1;
  float seconds = static_cast<float>(boostTime);
  std::erase_if(_stacks, [&](const Stack& stack) {
    if (!merges && stack.factor != boosterSpeed) return false;
    seconds += static_cast<float>(stack.timer->RemainingSeconds());
    if (!merges) count += stack.count;
    stack.timer->End();
    return true;
  });
  AddStack(boosterSpeed, count).StartBooster(seconds);
  ApplyTotal();
  OnSaveMoment();
}

// Callers make sure that no stack of this factor is left, because DeActiveBooster removes stacks
// by factor alone.
SpeedBoosterTimer& BoosterManager::AddStack(int factor, int count) {
  auto& timer = Owner().AddChild(SpeedBoosterTimer::NameFor(factor)).Add<SpeedBoosterTimer>(factor);
  _stacks.push_back({factor, count, timer});
  return timer;
}

void BoosterManager::DeActiveBooster(int boosterSpeed) {
  std::erase_if(_stacks, [=](const Stack& stack) { return stack.factor == boosterSpeed; });
  ApplyTotal();
}

void BoosterManager::ApplyTotal() {
  GameManager& economy = *GameManager::Instance();
  timerPanel->Tween().LocalY(_stacks.empty() ? kStripHidden : kStripShown, kStripSeconds);
  // Cleared so that OnFrame stops writing the time once no stack is left.
  _longest = nullptr;
  if (_stacks.empty()) {
    timerText->SetText("");
    return economy.HideBooster();
  }
  for (const Stack& stack : _stacks) {
    if (!_longest || stack.timer->RemainingSeconds() >= _longest->RemainingSeconds()) _longest = stack.timer;
  }
  // Settled here and kept until the next ApplyTotal; exactly 3600 seconds still uses the minutes
  // form.
  _showTimeInHours = _longest->RemainingSeconds() > kHour;
  economy.UpdateBooster(CurrentBoosterSpeed());
  multiplierBoosterText->SetText(fmt::format("x{}", CurrentBoosterSpeed()));
}

void BoosterManager::OnFrame() {
  if (_longest)
    timerText->SetText(_showTimeInHours ? _longest->GetRemainingTime() : _longest->GetRemainingTimeInMint());
}

void BoosterManager::Restore() {
  _isRestored = true;
  const auto factors = SplitList(kActivatedBoosterSpeed.Get()),
             counts = SplitList(kActivatedBoosterCount.Get());
  // Stored factors "2,5" with counts "1,3" and a total of 2 restore a speed of 2 + 15 = 17. A
  // total of 0 restores nothing, whatever the lists hold.
  for (int i = 0; i < std::min<int>(kTotalActivatedBooster.Get(), std::ssize(factors)); ++i) {
    const int factor = ReadEntry(factors, i), count = ReadEntry(counts, i);
    if (factor == 0 || count == 0 || std::ranges::count(_stacks, factor, &Stack::factor) > 0) continue;
    AddStack(factor, count).RestoreBooster();
    ShowIcon(*headerIconImage, factor);
  }
  if (_stacks.empty()) return ApplyTotal();
  After(kRestoreSeconds, [this] {
    if (GameManager::Instance()->isBoostEnable) ApplyTotal();
  });
}

void BoosterManager::OnSaveMoment() {
  // A save before Restore would write the still empty stacks over the stored ones.
  if (!_isRestored) return;
  // The lists may stay as they are, as Restore uses none of their entries when the total is 0.
  if (!GameManager::Instance()->isBoostEnable) return kTotalActivatedBooster.Set(0);
  std::vector<int> factors, counts;
  for (const Stack& stack : _stacks) {
    factors.push_back(stack.factor);
    counts.push_back(stack.count);
  }
  kActivatedBoosterSpeed.Set(fmt::format("{}", fmt::join(factors, ",")));
  kActivatedBoosterCount.Set(fmt::format("{}", fmt::join(counts, ",")));
  kTotalActivatedBooster.Set(static_cast<int>(_stacks.size()));
}

// True frees the shop and hides the hand; false locks the buttons and the scrolling while the hand
// is shown.
void BoosterManager::ShopBoosterGuideActive(bool flag) const {
  for (const auto& button : shopBoosterButtons) button->SetInteractable(flag);
  guideBoosterHand->SetActive(!flag);
  shopScroll->SetEnabled(flag);
}

void BoosterManager::EndShopBoosterGuide() const {
  // The hand's visibility serves as the mark that the guide is running.
  if (guideBoosterHand->IsActiveSelf()) ShopBoosterGuideActive(true);
}

}  // namespace pelvaro
