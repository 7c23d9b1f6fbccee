/*
 * Pays out coin and diamond rewards, spends diamonds, and switches the boosters and manager buffs
 * that alter speed, earnings and upgrade cost. A reward becomes a CountUp in a shared list, and a
 * routine moves it into the balance frame by frame, so a total that must include rewards in
 * progress comes from MoneyWithUncounted or DiamondsWithUncounted. Boosters change a factor and
 * then recompute currentSpeed from BoostedSpeed. The buffs store a percentage and derive their
 * additions from it. Calls to the gameplay screen are skipped while no such screen exists.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <climits>

#include "engine/scene/Time.h"
#include "engine/text/Parse.h"
#include "game/core/EventManagerScript.h"
#include "game/core/SharedKeys.h"
#include "game/progression/bonuses/BoostersUIManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/screens/GameTutorial.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/SuperBoostManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr float kMoneyCountUpDelay = 1;
constexpr double kMoneyCountUpSeconds = 1;
constexpr double kDiamondCountUpDelay = 0.75;
constexpr double kDiamondCountUpSeconds = 1.5;
constexpr double kRewardHapticSeconds = 5;
constexpr double kSpeedBoosterSeconds = 30;
constexpr float kSpeedBoosterFactor = 2;
constexpr int kPercent = 100;

/// A stored total that an achievement follows.
struct Tally {
  // Passes on the result of adding, so the achievement hears of the stored total and not just of
  // this amount.
  void Add(int amount) const { EventManagerScript::OnAchievementCompleted(type, total.Add(amount)); }
  void Report() const { EventManagerScript::OnAchievementCompleted(type, total.Get()); }

  AchievementType type;
  StoredInt total;
};

constexpr Tally kGemsSpent{AchievementType::Gems, {"DiamondsDetect", 0}};
constexpr Tally kSpeedBoosters{AchievementType::SpeedBooster, {"SpeedBoosterAchievement", 0}};
constexpr Tally kGoldenBoosters{AchievementType::Golden, {"GoldenBoosterAchievement", 0}};
constexpr Tally kSuperBoosters{AchievementType::Super, {"SuperBoosterAchievement", 0}};

// Sums what the running count-ups have yet to pay in; an empty list gives 0.
double Uncounted(const std::vector<std::shared_ptr<CountUp>>& countUps) {
  double sum = 0;
  for (const auto& countUp : countUps) sum += countUp->Remainder();
  return sum;
}

void ShowDiamonds() {
  if (const auto& gui = GamePlayGui::Instance()) gui->UpdateDiamonds();
}

// The caller names the panel by its hide method. In the call, the pointer to the UI manager is
// dereferenced before `.*` applies.
void HideOffer(void (BoostersUIManager::*hide)()) {
  if (const auto& gui = GamePlayGui::Instance()) (*gui->boosterUiManager.*hide)();
}

// The sum is made as a double and clamped before the cast, since int arithmetic could overflow:
// 2,000,000,000 held plus 500,000,000 more stops at 2,147,483,647.
int AddDiamonds(int held, double more) {
  return static_cast<int>(std::clamp<double>(held + more, INT_MIN, INT_MAX));
}

}  // namespace

// Listeners are told at once, before any coin has arrived; CountUpMoney tells them again after
// each step.
void GameManager::UpdateMoney(const Money& amount) {
  CoinsAddIntervals(amount, kMoneyCountUpDelay);
  EventManagerScript::MoneyUpdateCalled();
}

void GameManager::CoinsAddIntervals(const Money& addMoney, float invokeDuration) {
  // Listed before the routine starts, so the whole reward already counts as uncounted during the
  // delay.
  _moneyCountUps.push_back(std::make_shared<CountUp>(addMoney.ToDouble(), kMoneyCountUpSeconds));
  StartRoutine(CountUpMoney(_moneyCountUps.back(), invokeDuration));
  PlayHapticOnRv();
}

// The pointer is taken by value, so the routine keeps its own hold on the count-up while the list
// grows or shrinks.
Routine GameManager::CountUpMoney(std::shared_ptr<CountUp> countUp, float delay) {
  co_await Seconds(delay);
  // Each step starts from the balance as it would be without this reward, so rounding cannot build up.
  double withoutReward = totalMoney.ToDouble();
  // What totalMoney held after this routine's last write. Any difference seen on the next frame
  // came from elsewhere: spending, income or another count-up.
  Money lastStep = totalMoney;
  while (!countUp->IsDone()) {
    co_await NextFrame();
    countUp->Advance(Time::Delta());
    // Takes in outside changes before writing. With 100 coins and a reward of 50, a first step of
    // 20 makes 120. If 30 are then spent, the balance is 90, withoutReward falls to 70, and a
    // count of 40 gives 110. The end is 70 + 50 = 120, with the spending kept.
    withoutReward += totalMoney.ToDouble() - lastStep.ToDouble();
    lastStep = Money(withoutReward + countUp->Counted());
    totalMoney = lastStep;
    EventManagerScript::MoneyUpdateCalled();
  }
  // Compares pointers, so only this reward leaves the list, even if another has the same amount.
  std::erase(_moneyCountUps, countUp);
}

// Adds to the total, despite the name. The gem effect starts now, while the count and its haptic
// wait for the delay in CountUpDiamonds.
void GameManager::UpdateDiamonds(int diamonds) {
  if (const auto& effects = ParticleManager::Instance()) effects->ShowMoveAbleGems();
  _diamondCountUps.push_back(std::make_shared<CountUp>(diamonds, kDiamondCountUpSeconds));
  StartRoutine(CountUpDiamonds(_diamondCountUps.back()));
}

Routine GameManager::CountUpDiamonds(std::shared_ptr<CountUp> countUp) {
  co_await Seconds(kDiamondCountUpDelay);
  PlayHapticOnRv();
  while (!countUp->IsDone()) {
    co_await NextFrame();
    const double countedBefore = countUp->Counted();
    countUp->Advance(Time::Delta());
    // Adds only this frame's share, so diamonds spent between frames stay spent: a count going
    // from 10 to 14 adds 4 to whatever is held now.
    totalDiamonds = AddDiamonds(totalDiamonds, countUp->Counted() - countedBefore);
    ShowDiamonds();
    // Checked at each step, so the guide can open as soon as the rising total reaches the required
    // amount.
    if (!isDiamondsBoosterGuideDone) CheckForShopBoosterDiamondsGuide();
  }
  std::erase(_diamondCountUps, countUp);
}

// The balance as it will stand once the running rewards are in: 120 held with 30 still to come
// gives 150. With none running, totalMoney is returned as it is, without a trip through double.
Money GameManager::MoneyWithUncounted() const {
  return _moneyCountUps.empty() ? totalMoney : Money::digit_Add(totalMoney, Uncounted(_moneyCountUps));
}

int GameManager::DiamondsWithUncounted() const {
  return AddDiamonds(totalDiamonds, Uncounted(_diamondCountUps));
}

void GameManager::PlayHapticOnRv() { StartRoutine(RunRewardHaptic()); }

// IsRvHaptic is a window that stays open for five seconds after a reward starts; nothing is played
// here.
Routine GameManager::RunRewardHaptic() {
  IsRvHaptic = true;
  co_await Seconds(kRewardHapticSeconds);
  IsRvHaptic = false;
}

// Spends diamonds and counts them towards the gems achievement. The price is taken as given,
// without comparing it with totalDiamonds.
void GameManager::DetectDiamonds(int diamonds) {
  kGemsSpent.Add(diamonds);
  totalDiamonds -= diamonds;
  ShowDiamonds();
}

void GameManager::CheckForShopBoosterDiamondsGuide() {
  if (totalDiamonds < guideRequiredDiamonds || isGuideCalled) return;
  // Set before a panel opens, because the count-up calls this on every frame and the guide must
  // open once.
  isGuideCalled = true;
  const auto& gui = GamePlayGui::Instance();
  if (!gui) return;
  // Another panel may hold a reward, so it stays: the shop opens over it and gives way to it again.
  if (gui->shopPanel->IsActive()) return gui->StoreGemsGuideButtonClick();
  gui->gemBoosterGuidePanel->SetActive(true);
}

// The field stops the check in CountUpDiamonds at once, and the stored mark records it beyond
// memory.
void GameManager::ShopBoosterGuideIsDone() {
  isDiamondsBoosterGuideDone = true;
  DataManager::IsDiamondsBoosterGuideDone.Set(1);
}

void GameManager::ActivateSpeedBooster() {
  StartRoutine(RunSpeedBooster());
  HideOffer(&BoostersUIManager::HideSpeedBoosterPanel);
  kSpeedBoosters.Add(1);
}

Routine GameManager::RunSpeedBooster() {
  SetTempSpeedBooster(true);
  co_await Seconds(kSpeedBoosterSeconds);
  SetTempSpeedBooster(false);
}

// Switching off sets the factor to 1, so the products that use it need no separate case.
void GameManager::SetTempSpeedBooster(bool on) {
  tempBooster = on;
  tempSpeedBooster = on ? kSpeedBoosterFactor : 1;
  currentSpeed = BoostedSpeed() * tempSpeedBooster;
  EventManagerScript::SpeedBoosterIsUpdated(on, false);
}

void GameManager::ActivateGoldenSand() {
  if (const auto& layers = LayerManager::Instance()) layers->SetGoldenBooster();
  HideOffer(&BoostersUIManager::HideGoldenBoosterPanel);
  kGoldenBoosters.Add(1);
}

// Shared by both ways of starting the boost. Only ActivateSuperBooster adds to the achievement;
// the free start shows the tutorial's free profit instead.
void GameManager::StartSuperBoost() {
  if (superBoostManager) superBoostManager->ActivateSuperBoost();
  HideOffer(&BoostersUIManager::HideSuperBulldozerPanel);
}

void GameManager::ActivateSuperBoosterFree() {
  StartSuperBoost();
  if (const auto& tutorial = GameTutorial::Instance()) tutorial->ShowGetFreeProfit();
}

void GameManager::ActivateSuperBooster() {
  StartSuperBoost();
  kSuperBoosters.Add(1);
}

// Sends the stored totals again without changing them.
void GameManager::ReportTallies() const {
  for (const Tally* tally : {&kGemsSpent, &kSpeedBoosters, &kGoldenBoosters, &kSuperBoosters})
    tally->Report();
}

// Ignored while a booster set by UpdateBooster is in force; HideBooster lifts that hold.
void GameManager::SetBooster(float bf) {
  if (!isBoostEnable) ApplyBoostFactor(bf);
}

void GameManager::UpdateBooster(int newBooster) {
  isBoostEnable = true;
  ApplyBoostFactor(static_cast<float>(newBooster));
}

// Goes back to a factor of 1, not to the one that was in force before UpdateBooster.
void GameManager::HideBooster() {
  isBoostEnable = false;
  ApplyBoostFactor(1);
}

void GameManager::ApplyBoostFactor(float factor) {
  boostFactor = factor;
  // The temporary factors are multiplied in again, so a change of boostFactor during a speed
  // booster keeps the doubling.
  currentSpeed = BoostedSpeed() * tempSpeedBooster * tempLimitedOfferBoosterMultiplier;
}

void GameManager::IncreaseDiggingPower(int managerPower) {
  isDiggingPowerActive = true;
  digManagerPercentage = static_cast<float>(managerPower);
  ApplyPowerBuff();
}

void GameManager::DefaultDiggingPower() {
  isDiggingPowerActive = false;
  digManagerPercentage = 0;
  ApplyPowerBuff();
}

// A percentage of employeeSpeed: a speed of 200 and a power of 25 give 50 extra. A percentage of 0
// gives 0, which is how DefaultDiggingPower clears it.
void GameManager::ApplyPowerBuff() { managerSpeedAddition = employeeSpeed / kPercent * digManagerPercentage; }

void GameManager::IncreaseDiggingEarning(int managerPower) {
  isDiggingEarningActive = true;
  digManagerPercentage = static_cast<float>(managerPower);
  ApplyEarningBuff();
}

void GameManager::DefaultDiggingEarning() {
  isDiggingEarningActive = false;
  digManagerPercentage = 0;
  ApplyEarningBuff();
}

void GameManager::ApplyEarningBuff() {
  // The managers' share must be fresh before the reward amount is recalculated.
  managerEarningMoney = ManagersShareOf(currentEarningAmount);
  CalculateUpdatedRewardAmount();
}

void GameManager::DecreaseUpgradeCost(int managerPower) {
  isUpgradeCostActive = true;
  digManagerPercentage = static_cast<float>(managerPower);
  const int offerDiscount = keys::IsSecLimitedOfferActive.IsOn() ? kOfferDiscountPercent : 0;
  // The badge shows the plain sum of both percentages; the discounts are not compounded.
  if (const auto& gui = GamePlayGui::Instance()) gui->UpdateOfferBadgesText(managerPower + offerDiscount);
}

void GameManager::DefaultUpgradeCost() {
  isUpgradeCostActive = false;
  digManagerPercentage = 0;
  if (const auto& gui = GamePlayGui::Instance()) {
    // The text falls back to the offer's own discount, and the next call shows the badges only if
    // that offer is in force.
    gui->UpdateOfferBadgesText(kOfferDiscountPercent);
    gui->ActiveBadges(keys::IsSecondOfferInForce());
  }
}

void GameManager::ActivateBadges(bool value) const {
  // While the upgrade-cost buff is active the badges stay on, even when `value` is false.
  if (const auto& gui = GamePlayGui::Instance()) gui->ActiveBadges(isUpgradeCostActive || value);
}

// At 15 percent, 2,000 coins become 20 and then 300.
Money GameManager::ManagersShareOf(const Money& amount) const {
  return Money::Multiply(Money::Division(amount, kPercent), digManagerPercentage);
}

// Uses the power directly and leaves digManagerPercentage alone; a power of 0 clears the addition.
void GameManager::IncreaseTruckPower(int managerPower) {
  managerSpeedAdditionForTruck = employeeSpeed / kPercent * static_cast<float>(managerPower);
}

int GameManager::GetAchievementReward(int index) const { return EntryOrLast(_achievementRewardArray, index); }

int GameManager::GetAchievementTarget(int index) const { return EntryOrLast(_achievementTargetArray, index); }

}  // namespace pelvaro
