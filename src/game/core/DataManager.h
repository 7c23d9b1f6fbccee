/*
 * Pairs store keys with the values that are read while nothing has been saved under them.
 * GameManager copies the economy's entries into its own fields, works on those, and writes them
 * back in SaveData, so a stored amount can lag behind the one in play.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/storage/Stored.h"
#include "game/core/StoredMoney.h"
#include "game/staff/ManagerRank.h"

namespace pelvaro {

/// The saved economy, the dig counters and the grant flags. Each reads and writes the store at once; none
/// flushes.
class DataManager : public engine::Component {
 public:
  // GameManager's fields start from these same constants, so a new economy and an empty store
  // agree on the opening amounts.
  static constexpr double kStartingEarning = 500;
  static constexpr double kStartingPrice = 500;
  static constexpr float kStartingPriceFactor = 11.4f;

  // The strings identify the saved values. If one is changed, existing saves are no longer found
  // under it and the default is read instead.
  static constexpr StoredMoney DefaultMoney{"DefaultMoney__", 0};
  static constexpr StoredMoney TotalMoney{"TotalMoney", 0};
  static constexpr StoredMoney EmployeeCurrentEarningAmount{"EmployeeCurrentEarningAmount", kStartingEarning};
  static constexpr StoredMoney EmployeeEarningUpgradeAmount{"EmployeeEarningUpgradeAmount", kStartingPrice};
  static constexpr StoredMoney EmployeeCountUpgradeAmount{"EmployeeCountUpgradeAmount", kStartingPrice};
  static constexpr StoredMoney EmployeeSpeedUpgradeAmount{"EmployeeSpeedUpgradeAmount", kStartingPrice};
  static constexpr engine::StoredInt TotalDiamonds{"TotalDiamonds", 0};
  static constexpr engine::StoredInt TotalEmployeesUnlocked{"TotalEmployeesUnlocked", 0};
  // The default lies below GameManager's starting speed of 2, so an unsaved speed fails the range
  // check in GetData and loads as 2.
  static constexpr engine::StoredFloat EmployeeCurrentSpeed{"EmployeeCurrentSpeed", 0};
  /// 1 once a saved economy exists.
  static constexpr engine::StoredInt IsFirstTimeStart{"IsFirstTimeStart", 0};
  static constexpr engine::StoredInt IsEarningBoostEnable{"IsEarningBoostEnable", 0};
  static constexpr engine::StoredInt IsBoostEnable{"IsBoostEnable", 0};
  static constexpr engine::StoredInt IsDiamondsBoosterGuideDone{"IsDiamondsBoosterGuideDone", 0};
  static constexpr engine::StoredInt BoosterPermanentState{"Booster_permanent_state", 0};
  /// The share by which prestiges have lowered every price.
  static constexpr engine::StoredFloat PrestigeMultiplier{"PrestigeMultiplier", 0};

  static constexpr engine::StoredInt LayersCompleted{"LayersCompleted", 0};
  static constexpr engine::StoredInt DigAbleLayersCompleted{"DigAbleLayersCompleted", 0};
  static constexpr engine::StoredInt MaxGoldenLayerCount{"MaxGoldenLayerCount", 0};

  static constexpr engine::StoredInt ShowOfflineEarningAfterVideoAdd{"ShowOfflineEarningAfterVideoAdd", 0};
  static constexpr engine::StoredInt RemoveAds{"RemoveAds", 0};
  static constexpr engine::StoredInt IsVipClubPurchased{"IsVipClubPurchased", 0};
  // Starts at 1, unlike the flags around it, so the offer counts as valid until something clears
  // it.
  static constexpr engine::StoredInt IsDiscountedVipOfferValid{"IsDiscountedVipOfferValid", 1};
  static constexpr engine::StoredInt RemoveAdsInAppBought{"RemoveAdsInAppBought", 0};
  static constexpr engine::StoredInt AppOpenAllowed{"AppOpenAllowed", 0};

  /// An upgrade line's level.
  static engine::StoredInt MultiplyFactor(const std::string& name) { return {"MultiplyFactor" + name, 1}; }
  /// An upgrade line's price factor.
  static engine::StoredFloat TimeToUpgrade(const std::string& name) {
    // The name is appended as it stands: "timeToUpdateSpeedFactor" gives the key
    // "TimeToUpgradetimeToUpdateSpeedFactor". The repetition is part of the saved key.
    return {"TimeToUpgrade" + name, kStartingPriceFactor};
  }

  /// Handed from the hiring panel to the new-hire panel; never stored.
  static ManagerRank& SelectedManagerRank();

  static engine::Event<>& OnVipClubPurchased();
  static void VipClubPurchased() { OnVipClubPurchased().Raise(); }

 protected:
  void OnCreate() override;
};

}  // namespace pelvaro
