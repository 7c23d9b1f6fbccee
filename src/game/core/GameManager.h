#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Singleton.h"
#include "game/core/CountUp.h"
#include "game/core/DataManager.h"
#include "game/core/Money.h"
#include "game/core/SavingComponent.h"

namespace pelvaro {

class DailyRewardManager;
class SuperBoostManager;

/// The economy of the game scene: balances, the three upgrade lines, boosts and the staff's buffs.
/// It does no work per frame, and saves whenever the game may end. Rewards, boosts and buffs are in
/// GameManagerBonuses.cpp.
class GameManager : public SavingComponent, public engine::Singleton<GameManager> {
 public:
  /// What the second limited offer takes off every upgrade.
  static constexpr int kOfferDiscountPercent = 25;

  /// Writes the economy, with every reward that is still being counted up, and flushes.
  void SaveData();
  void GetData();

  /// Pays for one dig.
  void UpdateMoney(bool isGolden);
  Money GetCurrentEarning() const { return updatedRewardAmount * permanentEarningFactor; }
  void CalculateUpdatedRewardAmount() { updatedRewardAmount = currentEarningAmount + managerEarningMoney; }

  // Paid upgrades. The caller has checked the balance with Money::CanMinus.
  void UpdateEmployeeEarning();
  void UpdateEmployeeSpeed();
  void UpdateEmployeeCount();

  // Upgrades for a video: no payment, and the price stays.
  void UpdateEmployeeEarningWithAd();
  void UpdateEmployeeSpeedWithAd();
  void UpdateEmployeeCountWithAd();

  /// The mean of the three prices, on which most money rewards are based.
  Money GetUpgradesAverage() const;
  // Zero for a line that is maxed.
  Money GetEmployeeCountPrice() const { return isEmployeeCountMax ? Money() : currentEmployeeCountPrice; }
  Money GetEmployeeSpeedPrice() const { return isSpeedMax ? Money() : currentSpeedUpgradePrice; }
  /// The dearest line: 0 hiring, 1 speed, 2 earning, 3 none.
  int UpgradeMaxPriceIndex() const;
  /// Sets the hiring time that prices the next hire.
  void SetUpgradeTime();

  float CurrentSpeed() const { return currentSpeed + managerSpeedAddition; }
  float CurrentSpeedForTruck() const { return currentSpeed + managerSpeedAdditionForTruck; }
  float EmployeeSpeed() const { return employeeSpeed; }

  // Rewards. Each is the player's from this call on, though the balance shows it only bit by bit.
  void UpdateMoney(const Money& amount);
  void UpdateMoney(double) = delete;  // Would be taken for a golden dig.
  void CoinsAddIntervals(const Money& addMoney, float invokeDuration);
  void UpdateDiamonds(int diamonds);
  void PlayHapticOnRv();

  /// Spends gems. The caller has checked that there are enough.
  void DetectDiamonds(int diamonds);
  void CheckForShopBoosterDiamondsGuide();
  void ShopBoosterGuideIsDone();

  /// Doubles the staff speed for half a minute.
  void ActivateSpeedBooster();
  void ActivateGoldenSand();
  void ActivateSuperBooster();

  /// Logs the ad timings in force.
  static void TestBytebrewvalues();
  /// The tutorial's gift, which no achievement counts.
  void ActivateSuperBoosterFree();
  /// The tap boost, which gives way to a shop booster.
  void SetBooster(float bf);
  // The shop's boosters.
  void UpdateBooster(int newBooster);
  void HideBooster();
  /// After one of the factors has been set from outside.
  void RefreshSpeed() { ApplyBoostFactor(boostFactor); }

  // A staff manager's buff begins, by a power in percent, or ends.
  void IncreaseDiggingPower(int managerPower);
  void IncreaseDiggingEarning(int managerPower);
  void DecreaseUpgradeCost(int managerPower);
  void IncreaseTruckCapacity(int managerPower) { truckCapacityPercentage = managerPower; }
  void IncreaseTruckPower(int managerPower);
  void DefaultDiggingPower();
  void DefaultDiggingEarning();
  void DefaultUpgradeCost();
  void DefaultTruckCapacity() { truckCapacityPercentage = 0; }
  void DefaultTruckPower() { managerSpeedAdditionForTruck = 0; }
  /// The discount badges stay while a manager lowers the prices.
  void ActivateBadges(bool value) const;

  // The last entry of a table stands for all beyond it.
  int GetAchievementReward(int index) const;
  int GetAchievementTarget(int index) const;

  Money totalMoney;
  int totalDiamonds = 0;
  int currentLevel = 0;
  /// False when a saved economy was loaded.
  bool firstTimeStart = true;
  bool isPanelOpen = false;

  // The earning line.
  int earningIndex = 1;
  float timeToUpdateEarningFactor = DataManager::kStartingPriceFactor;
  Money currentEarningUpgradePrice{DataManager::kStartingPrice};
  Money currentEarningAmount{DataManager::kStartingEarning};
  Money additionAmountOnUpgrade{20};
  /// One dig's pay with a manager's share, before bonuses.
  Money updatedRewardAmount;

  // The speed line.
  int speedIndex = 1;
  float timeToUpdateSpeedFactor = DataManager::kStartingPriceFactor;
  Money currentSpeedUpgradePrice{DataManager::kStartingPrice};
  float employeeSpeed = 2;
  /// With boosts.
  float currentSpeed = 2;
  float employeeSpeedUpgradeValue = 0.1f;
  float employeeMaxSpeed = 6;
  bool isSpeedMax = false;
  /// Hurries the machines along while they are still slow.
  int truckBooster = 2;

  // The hiring line.
  int countIndex = 1;
  float timeToUpdateCountFactor = DataManager::kStartingPriceFactor;
  Money currentEmployeeCountPrice{DataManager::kStartingPrice};
  int totalEmployeesUnlocked = 1;
  bool isEmployeeCountMax = false;

  // Each paid upgrade lowers its line's price factor, down to the minimum.
  float decreaseFactor = 0.1f;
  float minimumFactor = 2;
  /// The payments in one dig.
  int newEarningMultiplier = 1;

  // Boosts.
  int goldenRewardMultiplier = 4;
  float boostFactor = 1;
  float vipClubBoostFactor = 1;
  float permanentEarningFactor = 1;
  float tempSpeedBooster = 1;
  float tempLimitedOfferBoosterMultiplier = 1;
  /// A shop booster runs.
  bool isBoostEnable = false;
  bool isEarningBoostEnable = false;
  bool isTap = false;
  /// The half-minute speed booster runs.
  bool tempBooster = false;
  bool IsRvHaptic = false;

  // The staff's buffs.
  bool isDiggingPowerActive = false;
  bool isDiggingEarningActive = false;
  bool isUpgradeCostActive = false;
  float digManagerPercentage = 0;
  float managerSpeedAddition = 0;
  float managerSpeedAdditionForTruck = 0;
  Money managerEarningMoney;
  int truckCapacityPercentage = 0;

  // The guide to the shop's boosters.
  int guideRequiredDiamonds = 10;
  bool isDiamondsBoosterGuideDone = false;
  bool isGuideCalled = false;

  // Kept here for the live features.
  bool readyToUnlockTraffic = false;
  bool activeWeather = false;
  bool activeStaduim = false;
  int numberOfCarsOnPerPath = 0;
  float stromMoveSpeed = 0;
  int stromRandomPathIndex = 0;
  engine::Ref<engine::Object> rain;
  engine::Ref<engine::Object> LiveCrowd;
  engine::Ref<engine::Object> LiveTraffic;
  engine::Ref<engine::Object> staduimPlayBtn;
  engine::Ref<engine::Object> dustStrom;
  engine::Ref<engine::Object> realisticRainDrop;

  engine::Ref<DailyRewardManager> dailyRewardManager;
  engine::Ref<SuperBoostManager> superBoostManager;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnSaveMoment() override { SaveData(); }

 private:
  void BeginNewEconomy();
  engine::Routine HireSavedFleet(int count);
  void ReadTunables();
  void SetEvent();

  void Pay(const Money& price);
  Money NextPrice(int upgradeSeconds, int level, float priceFactor) const;
  void LowerPriceFactor(float& priceFactor) const;
  void FinishPurchase(const Money& newPrice);
  bool CanRaiseSpeed();
  void RaiseSpeed();
  bool CanHire();
  void Hire();
  bool IsFleetFull() const;

  Money ManagersShareOf(const Money& amount) const;
  void ApplyPowerBuff();
  void ApplyEarningBuff();

  Money MoneyWithUncounted() const;
  int DiamondsWithUncounted() const;
  engine::Routine CountUpMoney(std::shared_ptr<CountUp> countUp, float delay);
  engine::Routine CountUpDiamonds(std::shared_ptr<CountUp> countUp);
  engine::Routine RunRewardHaptic();
  engine::Routine RunSpeedBooster();
  void SetTempSpeedBooster(bool on);
  float BoostedSpeed() const { return employeeSpeed * boostFactor * vipClubBoostFactor; }
  void ApplyBoostFactor(float factor);
  void StartSuperBoost();
  void ReportTallies() const;

  std::vector<int> _upgradeTimeArray;
  std::vector<int> _achievementRewardArray;
  std::vector<int> _achievementTargetArray;
  std::vector<std::shared_ptr<CountUp>> _moneyCountUps;
  std::vector<std::shared_ptr<CountUp>> _diamondCountUps;
};

}  // namespace pelvaro
