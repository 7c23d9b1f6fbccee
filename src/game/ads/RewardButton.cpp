/*
 * Pays out one type of reward, whichever way the player came by it. The video and interstitial
 * paths hand `Pay`, bound to the type, to the ad policy as a callback, while `Rewarded` calls it
 * directly. `Pay` grants, vibrates and reports; `RewardWithoutVideo` grants and vibrates only.
 * `Grant` holds the effect and `kReports` the vibration and the names, so a new type needs a case
 * in one and a row in the other.
 */
#include "game/ads/RewardButton.h"

#include "engine/ui/controls/Button.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/vibrationManager.h"
#include "game/progression/bonuses/PermanentEarningBonus.h"
#include "game/progression/rewards/BuildingsGemPanel.h"
#include "game/progression/rewards/OfflineBonusManager.h"
#include "game/progression/rewards/VipPanel.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/staff/ProjectManagers.h"
#include "game/staff/panels/ManagerSelectionPanel.h"
#include "game/staff/panels/NewHirePanel.h"
#include "game/world/live/LiveEnvironmentManager.h"

namespace pelvaro {
namespace {

constexpr float kVibrationMilliseconds = 5;

// Hands the reward to the part of the game that owns it. The manager or panel a case reaches for
// must exist when the ad closes, since the calls go straight through its instance.
void Grant(RewardType type) {
  using enum RewardType;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new type here.
  switch (type) {
    case LevelUpX5Bonus: return GamePlayGui::Instance()->levelUpPanel->GiveRewardWithRewardedVideo();
    case PermanentEarning: return PermanentEarningBonus::Instance()->RewardedToUser();
    case FreeGems: return GameManager::Instance()->UpdateDiamonds(RewardButton::kFreeGems);
    case VipBonus: return GamePlayGui::Instance()->vipPanel->CollectClick();
    case OfflineX5Bonus: return GamePlayGui::Instance()->offlineBonusManager->GetX5RewardWithRv();
    case buildingGems: return GamePlayGui::Instance()->buildingsGemPanel->GiveRewardWithAdd();
    case GoldenSandBonus: return GameManager::Instance()->ActivateGoldenSand();
    case SpeedBonus: return GameManager::Instance()->ActivateSpeedBooster();
    case SuperBonus: return GameManager::Instance()->ActivateSuperBooster();
    case Profit: return GamePlayGui::Instance()->UpdateEmployeeEarningWithAd();
    case Speed: return GamePlayGui::Instance()->UpdateEmployeeSpeedWithAd();
    case Hiring: return GamePlayGui::Instance()->UpdateEmployeeCountWithAd();
    case Manager: return ProjectManagers::Instance()->managerSelectionPanel->HireFreeManager();
    case ReRoll: return ProjectManagers::Instance()->managerNewHirePanel->ReRollButtonClick();
    case LiveCrowd: return LiveEnvironmentManager::Instance()->EventTurnIncrementer(LiveFeature::Crowd);
    case LiveTraffic: return LiveEnvironmentManager::Instance()->EventTurnIncrementer(LiveFeature::Traffic);
    case LiveWeather: return LiveEnvironmentManager::Instance()->EventTurnIncrementer(LiveFeature::Weather);
    case LiveStadium: return LiveEnvironmentManager::Instance()->EventTurnIncrementer(LiveFeature::Stadium);
  }
}

struct RewardReport {
  bool vibrates;
  const char* placement;  ///< Null for none.
  const char* eventEnding;
};

/// In the order of `RewardType`.
constexpr RewardReport kReports[] = {
    {false, "levelup x5", "LevelUpX5Bonus:RV"},
    {false, nullptr, "PermanentEarning:RV"},
    {false, "free gems", "FreeGems:RV"},
    {false, "vip bonus", "VipBonus:RV"},
    {true, "Offline bonus", "OfflineBonus:RV"},
    {true, "Golden bonus", "GoldenBonus:RV"},
    {true, "Speed bonus", "SpeedBonus:RV"},
    {true, "Super bonus", "SuperBonus:RV"},
    {true, "Building Gems", "BuildingGems:RV"},
    {true, "Profit", "Profit:RV"},
    {true, "Speed", "EmployeeSpeed:RV"},
    {true, "Hiring", "HireEmployee:RV"},
    {true, "Manager", "HireManager:RV"},
    {true, "Reroll", "Reroll:RV"},
    {true, "LiveCrowd", "LiveCrowd:RV"},
    {true, "LiveTraffic", "LiveTrafficRV"},  // The dashboards know it without the colon.
    {true, "LiveWeather", "LiveWeather:RV"},
    {true, "LiveStadium", "LiveStadium:RV"},
};
// Catches a missing or surplus row, as `LiveStadium` is 17 and 18 rows are needed. It cannot catch
// two rows in the wrong order.
static_assert(std::size(kReports) == static_cast<std::size_t>(RewardType::LiveStadium) + 1);

// Grants first, then reports from the type's row. For `SpeedBonus` in building 3 it vibrates, logs
// the placement "Speed bonus" and sends "Booster:Building_3:SpeedBonus:RV".
void Pay(RewardType type) {
  const auto& construction = ConstructionManager::Instance();
  // Read before the grant, so the report names the building the player was in when the reward
  // came. Without a construction manager it is 0.
  const int building = construction ? construction->ReportedBuildingNumber() : 0;
  const RewardReport& report = kReports[static_cast<int>(type)];
  Grant(type);
  if (report.vibrates) vibrationManager::vibration(kVibrationMilliseconds, ImpactFeedback::Medium);
  if (report.placement) AnalyticEvents::LogAd_rewarded_shownEvent(report.placement);
  UniversalAnalyticsManager::LogCustomEvent(
      fmt::format("Booster:Building_{}:{}", building, report.eventEnding));
  // The time spent watching is not time away.
  DataManager::ShowOfflineEarningAfterVideoAdd.Set(0);
}

}  // namespace

// The bound callback holds a copy of the type and nothing of the button, so it can outlive the
// button, and a later change of `myRewardType` does not alter a video already asked for. Without a
// policy nothing is shown or paid.
void RewardButton::WatchRewardedVideo() {
  if (const auto& policy = VeskoAdsManager::Instance())
    policy->ShowRewardedVideo(std::bind_front(Pay, myRewardType));
}

void RewardButton::InterstitialVideoAd() {
  if (const auto& policy = VeskoAdsManager::Instance()) {
    // The last argument is the failure callback. It is empty, so an interstitial that fails pays
    // nothing.
    policy->ShowInterstitialAdOnButton(InterstitialPlacementName::UpgradeButton,
                                       std::bind_front(Pay, myRewardType), {});
  }
}

void RewardButton::Rewarded() { Pay(myRewardType); }

// Goes round `Pay`, which leaves the analytics and `ShowOfflineEarningAfterVideoAdd` untouched.
void RewardButton::RewardWithoutVideo() {
  Grant(myRewardType);
  if (kReports[static_cast<int>(myRewardType)].vibrates)
    vibrationManager::vibration(kVibrationMilliseconds, ImpactFeedback::Medium);
}

void RewardButton::EnableMe() {
  myButton->SetInteractable(true);
  rvLoaded = true;
}

void RewardButton::DisableMe() {
  if (enableDisable) {
    myButton->SetActive(false);
  } else {
    myButton->SetInteractable(false);
  }
  rvLoaded = false;
}

}  // namespace pelvaro
