/*
 * Sets up the economy, sells its upgrades and writes it back. OnCreate starts afresh or loads the
 * save, and only then reads the tunables, because the hiring time depends on the loaded
 * countIndex. A paid upgrade takes the payment, sets the line's next price from the level and pay
 * before the raise, raises the line and ends in FinishPurchase; the video variants share only the
 * raise. Rewards still being counted up are added whenever totals are stored.
 */
#include "game/core/GameManager.h"

#include <cmath>

#include "engine/scene/Scenes.h"
#include "engine/text/Parse.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/analytics/tuning/ByteBrewAnalytics.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/EventManagerScript.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/machines/MachineManagers.h"

namespace pelvaro {
namespace {

using namespace engine;

// From speed level 15 on, truckBooster is 1 instead of 2. It is not saved, so GetData derives it
// from the loaded level with the same test as RaiseSpeed.
constexpr int kLastHurriedSpeedLevel = 14;
constexpr int kPaymentsPerDig = 5;
constexpr int kHiringSecondsWithoutList = 120;
constexpr float kVipClubBoost = 2;
// The divisor must be a double: 25 / 100.0 is 0.25, while 25 / 100 in whole numbers would be 0.
constexpr double kSecondOfferCashBack = GameManager::kOfferDiscountPercent / 100.0;
constexpr double kSecondsBetweenRehires = 2;
constexpr double kAchievementReportDelay = 1;

/// How one upgrade line is stored.
struct SavedLine {
  const StoredMoney& storedPrice;
  const char* levelName;
  const char* factorName;
  Money GameManager::*price;
  int GameManager::*level;
  float GameManager::*factor;
};

// New economies, saving and loading all loop over this table, so they agree on keys and fields.
// The member pointers are applied to the current object with ->*. The names are the ends of saved
// keys: "CountIndex" is stored as "MultiplyFactorCountIndex".
constexpr SavedLine kSavedLines[] = {
    {DataManager::EmployeeEarningUpgradeAmount, "EarningIndex", "timeToUpdateEarningFactor",
     &GameManager::currentEarningUpgradePrice, &GameManager::earningIndex,
     &GameManager::timeToUpdateEarningFactor},
    {DataManager::EmployeeCountUpgradeAmount, "CountIndex", "timeToUpdateCountFactor",
     &GameManager::currentEmployeeCountPrice, &GameManager::countIndex,
     &GameManager::timeToUpdateCountFactor},
    {DataManager::EmployeeSpeedUpgradeAmount, "SpeedIndex", "timeToUpdateSpeedFactor",
     &GameManager::currentSpeedUpgradePrice, &GameManager::speedIndex, &GameManager::timeToUpdateSpeedFactor},
};

/// For a number that only damage can put outside these limits: then it warns and answers the lower one.
template <class T>
T GetWithin(const Stored<T>& stored, T lowest, T highest) {
  const T value = stored.Get();
  // Both limits are allowed. A NaN fails both comparisons and so also ends at the lowest value.
  if (value >= lowest && value <= highest) return value;
  Log::Warning("The number stored as \"{}\" cannot be right; it starts again at {}.", stored.Key(), lowest);
  return lowest;
}

// A list that cannot be parsed becomes an empty one, which leaves SetUpgradeTime with its
// fallback.
std::vector<int> Numbers(const std::string& list) { return ParseIntList(list).value_or(std::vector<int>()); }

/// The seconds of digging that an upgrade is meant to cost, less the prestige discount.
float UpgradeTime(int seconds) {
  const float time = static_cast<float>(seconds);
  const float discount = DataManager::PrestigeMultiplier.Get();
  // The discount is rounded to whole seconds: 120 seconds at 0.1 lose 12 and leave 108.
  return discount > 0 ? time - std::nearbyint(time * discount) : time;
}

// With use_new_buildings at 0 the model counter decides, otherwise the completed parts do. A scene
// without a construction manager counts as unfinished, so OnStart does not offer the prestige.
bool IsConstructionComplete() {
  const auto& construction = ConstructionManager::Instance();
  if (!construction) return false;
  if (Preferences::Instance().use_new_buildings == 0) return construction->IsAllBuildingsCompleted();
  return construction->totalChunksBuilt >= construction->PartCount();
}

void HireMachine() {
  if (const auto& fleet = MachineManagers::Instance()) fleet->HireNewMachine();
}

}  // namespace

void GameManager::OnCreate() {
  if (!ClaimInstance()) return;

  // Read before BeginNewEconomy sets the stored flag, and kept in the field so that a new economy
  // can still be recognised afterwards.
  firstTimeStart = DataManager::IsFirstTimeStart.Get() == 0;
  if (firstTimeStart) {
    BeginNewEconomy();
  } else {
    GetData();
    StartRoutine(HireSavedFleet(totalEmployeesUnlocked));
  }
  // Not saved, but derived from the speed just loaded.
  isSpeedMax = employeeSpeed >= employeeMaxSpeed;
  ReadTunables();
  CalculateUpdatedRewardAmount();
  EventManagerScript::OnAchievementCompleted(AchievementType::Prestige, keys::PrestigeSet.Get());
}

void GameManager::OnStart() {
  if (IsConstructionComplete()) GamePlayGui::Instance()->ShowPrestige();
  if (DataManager::IsVipClubPurchased.IsOn()) vipClubBoostFactor = kVipClubBoost;
  AnalyticEvents::Log_world_join_getEvent(Scenes::CurrentName());
  if (Preferences::Instance().isOneTimeDataSet == 0) Preferences::Instance().SetIsOneTimeDataSet(1);
  After(kAchievementReportDelay, [this] { SetEvent(); });
  ByteBrewAnalytics::LevelStartEvent(currentLevel, "default");
}

void GameManager::TestBytebrewvalues() {
  Log::Info("frequency : {} firstsessiondelay: {} firstdelay: {} adatclose: {}",
            AdTuning::Interstitial_Frequency.Get(), AdTuning::Interstitial_FirstSession_First_Delay.Get(),
            AdTuning::Interstitial_First_Delay.Get(), AdTuning::Interstitial_At_PanelsClose.Get());
}

void GameManager::OnDisable() {
  // The order matters. Counting stops first, then the remainders join the balances, and the lists
  // are emptied before the base class runs, so a save from there cannot add them twice. A balance
  // of 100 with 30 uncounted ends as 130.
  StopRoutines();
  totalMoney = MoneyWithUncounted();
  totalDiamonds = DiamondsWithUncounted();
  _moneyCountUps.clear();
  _diamondCountUps.clear();
  SavingComponent::OnDisable();
}

/// On the very first run and after a prestige, which gems and a running shop booster outlast.
void GameManager::BeginNewEconomy() {
  // Levels, price factors, pay and speed need no reset here: GetData has not run, so they still
  // hold their initial values.
  for (const SavedLine& line : kSavedLines) this->*line.price = Money(DataManager::kStartingPrice);
  totalEmployeesUnlocked = 1;
  totalMoney = Money();
  totalDiamonds = GetWithin(DataManager::TotalDiamonds, 0, INT_MAX);
  isBoostEnable = DataManager::IsBoostEnable.IsOn();
  HireMachine();
  // Set before SaveData, whose flush then covers the flag and the new economy together.
  DataManager::IsFirstTimeStart.Set(1);
  SaveData();
}

// Brings back one machine at a time once a building model is ready; without a construction manager
// it does not wait. A count of 3 hires at 0, 2 and 4 seconds. The count is a copy, so a hire
// bought meanwhile, which brings its own machine, does not lengthen the loop.
Routine GameManager::HireSavedFleet(int count) {
  const auto& construction = ConstructionManager::Instance();
  while (construction && !construction->isBuildingSpawn) co_await NextFrame();
  for (int i = 0; i < count; ++i) {
    HireMachine();
    co_await Seconds(kSecondsBetweenRehires);
  }
}

void GameManager::ReadTunables() {
  const Preferences& tunables = Preferences::Instance();
  _upgradeTimeArray = Numbers(tunables.upgrade_time_hire_string);
  _achievementRewardArray = Numbers(tunables.achievements_reward);
  _achievementTargetArray = Numbers(tunables.achievements_target);
  // Needs the list parsed above.
  SetUpgradeTime();
  isDiamondsBoosterGuideDone =
      DataManager::IsDiamondsBoosterGuideDone.IsOn() || tunables.is_gem_use_guide == 0;
  // A factor in NextPrice, so prices set from here on are five times as high; prices already
  // loaded stay as they were saved.
  if (tunables.new_earning == 1) newEarningMultiplier = kPaymentsPerDig;
}

/// Tells the achievements where things stand.
void GameManager::SetEvent() {
  EventManagerScript::OnAchievementCompleted(AchievementType::BullDozer, 1);
  EventManagerScript::OnAchievementCompleted(AchievementType::Speed, speedIndex);
  EventManagerScript::OnAchievementCompleted(AchievementType::Profit, earningIndex);
  ReportTallies();
}

// Only the stored totals take in the uncounted rewards. The fields stay untouched, so counting can
// go on after a save without paying anything twice.
void GameManager::SaveData() {
  DataManager::TotalMoney.Set(MoneyWithUncounted());
  DataManager::EmployeeCurrentEarningAmount.Set(currentEarningAmount);
  DataManager::TotalEmployeesUnlocked.Set(totalEmployeesUnlocked);
  DataManager::EmployeeCurrentSpeed.Set(employeeSpeed);
  for (const SavedLine& line : kSavedLines) {
    line.storedPrice.Set(this->*line.price);
    DataManager::MultiplyFactor(line.levelName).Set(this->*line.level);
    DataManager::TimeToUpgrade(line.factorName).Set(this->*line.factor);
  }
  DataManager::TotalDiamonds.Set(DiamondsWithUncounted());
  DataManager::IsEarningBoostEnable.Set(isEarningBoostEnable);
  DataManager::IsBoostEnable.Set(isBoostEnable);
  Store::Current().Flush();
}

void GameManager::GetData() {
  totalMoney = DataManager::TotalMoney.Get();
  Money::UpdateToConvention(totalMoney);
  currentEarningAmount = DataManager::EmployeeCurrentEarningAmount.Get();
  totalEmployeesUnlocked = DataManager::TotalEmployeesUnlocked.Get();
  // employeeSpeed still holds its initial 2 here and serves as the lower limit, so this must run
  // before the speed is raised. The upper limit is 12, twice the maximum, because a raise that
  // begins just below 6 may step past it.
  employeeSpeed = GetWithin(DataManager::EmployeeCurrentSpeed, employeeSpeed, 2 * employeeMaxSpeed);
  currentSpeed = employeeSpeed;
  for (const SavedLine& line : kSavedLines) {
    this->*line.price = line.storedPrice.Get();
    Money::UpdateToConvention(this->*line.price);
    this->*line.level = DataManager::MultiplyFactor(line.levelName).Get();
    this->*line.factor = DataManager::TimeToUpgrade(line.factorName).Get();
  }
  totalDiamonds = GetWithin(DataManager::TotalDiamonds, 0, INT_MAX);
  isEarningBoostEnable = DataManager::IsEarningBoostEnable.IsOn();
  isBoostEnable = DataManager::IsBoostEnable.IsOn();

  if (speedIndex > kLastHurriedSpeedLevel) truckBooster = 1;
  if (IsFleetFull()) isEmployeeCountMax = true;
}

void GameManager::UpdateMoney(bool isGolden) {
  // With the initial values a dig pays 500, and a golden one 500 x 4 = 2000.
  totalMoney += GetCurrentEarning() * static_cast<float>(isGolden ? goldenRewardMultiplier : 1);
  EventManagerScript::MoneyUpdateCalled();
}

void GameManager::UpdateEmployeeEarning() {
  // Unlike the other two, this line lowers its factor before it prices.
  LowerPriceFactor(timeToUpdateEarningFactor);
  Pay(currentEarningUpgradePrice);
  // Priced before the raise, so from the old pay and level. On a first purchase with an upgrade
  // time of 113 seconds the factor has dropped from 11.4 to 11.3, which makes 10 digs and a price
  // of 500 x 1 x 10 = 5000; then the pay becomes 520 and the level 2.
  currentEarningUpgradePrice =
      NextPrice(Preferences::Instance().upgrade_time_seconds_profit, earningIndex, timeToUpdateEarningFactor);
  UpdateEmployeeEarningWithAd();
  // Applied again because the pay it builds on has just changed.
  if (isDiggingEarningActive) ApplyEarningBuff();
  FinishPurchase(currentEarningUpgradePrice);
}

void GameManager::UpdateEmployeeSpeed() {
  // Checked before Pay, so a maxed line costs nothing.
  if (!CanRaiseSpeed()) return;
  Pay(currentSpeedUpgradePrice);
  currentSpeedUpgradePrice =
      NextPrice(Preferences::Instance().upgrade_time_seconds_speed, speedIndex, timeToUpdateSpeedFactor);
  // Lowered after pricing, so the change counts only from the next purchase: the first one is
  // priced at 11.4.
  LowerPriceFactor(timeToUpdateSpeedFactor);
  RaiseSpeed();
  if (isDiggingPowerActive) ApplyPowerBuff();
  FinishPurchase(currentSpeedUpgradePrice);
}

void GameManager::UpdateEmployeeCount() {
  if (!CanHire()) return;
  Pay(currentEmployeeCountPrice);
  // The seconds were chosen by SetUpgradeTime at the previous hire or at the start; Hire below
  // picks those for the next purchase.
  currentEmployeeCountPrice =
      NextPrice(Preferences::Instance().upgrade_time_seconds_hiring, countIndex, timeToUpdateCountFactor);
  LowerPriceFactor(timeToUpdateCountFactor);
  Hire();
  FinishPurchase(currentEmployeeCountPrice);
}

// Also the raise within the paid upgrade. After a video the price stays but the level has risen,
// so the next paid purchase multiplies by the higher level.
void GameManager::UpdateEmployeeEarningWithAd() {
  currentEarningAmount += additionAmountOnUpgrade;
  ++earningIndex;
  CalculateUpdatedRewardAmount();
}

void GameManager::UpdateEmployeeSpeedWithAd() {
  if (CanRaiseSpeed()) RaiseSpeed();
}

void GameManager::UpdateEmployeeCountWithAd() {
  if (CanHire()) Hire();
}

void GameManager::Pay(const Money& price) {
  totalMoney -= price;
  // The share comes back after the full price has left the balance, so the caller's check has to
  // be made against the full price.
  if (isUpgradeCostActive) totalMoney += ManagersShareOf(price);
}

/// Every line is priced from the pay of a dig.
Money GameManager::NextPrice(int upgradeSeconds, int level, float priceFactor) const {
  // The factor is the divisor, so prices climb as it falls: 228 seconds are 20 digs at 11.4 but
  // 114 digs at 2.
  const float digs = UpgradeTime(upgradeSeconds) / priceFactor;
  return Money::Multiply(Money::Multiply(currentEarningAmount, level), digs) *
         static_cast<float>(newEarningMultiplier);
}

void GameManager::LowerPriceFactor(float& priceFactor) const {
  // Tested before the step, so the factor may end below the minimum by less than one step, as from
  // 2.05 to 1.95. With the initial settings it thus stays well above zero, by which NextPrice
  // could not divide.
  if (priceFactor > minimumFactor) priceFactor -= decreaseFactor;
}

void GameManager::FinishPurchase(const Money& newPrice) {
  if (keys::IsSecondOfferInForce()) totalMoney += Money::Multiply(newPrice, kSecondOfferCashBack);
  // Raised last, so that listeners see the balance with payment and cash back settled.
  EventManagerScript::MoneyUpdateCalled();
}

/// Marks the line as maxed when it answers false.
bool GameManager::CanRaiseSpeed() {
  if (employeeSpeed < employeeMaxSpeed) return true;
  isSpeedMax = true;
  return false;
}

void GameManager::RaiseSpeed() {
  employeeSpeed += employeeSpeedUpgradeValue * tempLimitedOfferBoosterMultiplier;
  // Recomputed from the base speed rather than increased, so the running boosts multiply the new
  // step too.
  currentSpeed = BoostedSpeed();
  if (++speedIndex > kLastHurriedSpeedLevel) truckBooster = 1;
}

/// Marks the line as maxed when it answers false.
bool GameManager::CanHire() {
  if (!IsFleetFull()) return true;
  isEmployeeCountMax = true;
  return false;
}

void GameManager::Hire() {
  ++countIndex;
  ++totalEmployeesUnlocked;
  // Follows the increase above, so the hire that fills the last place marks the line as maxed at
  // once.
  isEmployeeCountMax = IsFleetFull();
  HireMachine();
  SetUpgradeTime();
}

bool GameManager::IsFleetFull() const {
  const auto& fleet = MachineManagers::Instance();
  // GetData asks this during OnCreate, when there may be no fleet yet; the constant then stands in
  // for its size.
  return totalEmployeesUnlocked >= (fleet ? fleet->maxMachineCount : MachineManagers::kFleetSize);
}

void GameManager::SetUpgradeTime() {
  // Levels start at 1 and the list at 0. With 30, 60, 90 in the list, level 2 gives 60 and level 5
  // the last entry, 90; an empty list gives 120.
  const int seconds = EntryOrLast(_upgradeTimeArray, countIndex - 1, kHiringSecondsWithoutList);
  Preferences::Instance().SetUpgradeTimeSecondsHiring(seconds);
}

Money GameManager::GetUpgradesAverage() const {
  // Uses the price fields, not the getters that answer zero for a maxed line, so the mean does not
  // drop when a line is maxed.
  return Money::Division(currentEmployeeCountPrice + currentSpeedUpgradePrice + currentEarningUpgradePrice,
                         3);
}

int GameManager::UpgradeMaxPriceIndex() const {
  const Money hiring = GetEmployeeCountPrice();
  const Money speed = GetEmployeeSpeedPrice();
  // Each price is also compared with itself, which an equal amount passes, so ties go to the first
  // line tested. With hiring maxed and speed and earning both at 500, hiring counts as zero and
  // the answer is 1.
  const auto isDearest = [&](const Money& price) {
    return Money::CanMinus(price, hiring) && Money::CanMinus(price, speed) &&
           Money::CanMinus(price, currentEarningUpgradePrice);
  };
  if (!isEmployeeCountMax && isDearest(hiring)) return 0;
  if (!isSpeedMax && isDearest(speed)) return 1;
  return isDearest(currentEarningUpgradePrice) ? 2 : 3;
}

}  // namespace pelvaro
