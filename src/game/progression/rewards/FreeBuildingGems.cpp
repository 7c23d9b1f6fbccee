/*
 * Runs a repeating wait over a building and offers gems at the end of it. OnFrame ticks the
 * countdown and opens the claim, a tap opens the shared gem panel, and that panel calls
 * ClaimRewardWithAd, which pays and starts the next wait. _canClaim guards both the tap and the
 * payment.
 */
#include "game/progression/rewards/FreeBuildingGems.h"

#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/offers/piggy/PiggyBankManager.h"
#include "game/progression/rewards/BuildingsGemPanel.h"
#include "game/progression/rewards/GemCollectGuide.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/layers/LayerManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr StoredInt kCollectedGems{"AchievementCollectedGems", 0};
constexpr float kHour = 3600;
constexpr float kBobSeconds = 0.5f;
constexpr float kMinutesTextSize = 38;
constexpr int kPiggyShare = 2;

void Report(int total) { EventManagerScript::OnAchievementCompleted(AchievementType::BuildingGems, total); }

}  // namespace

void FreeBuildingGems::OnCreate() {
  // Returns before _countdown is filled. OnEnable and OnFrame use it unchecked, so the component
  // must be switched off here.
  if (Preferences::Instance().buildings_complete_gems.empty()) return SetActive(false);
  const std::string& building = Owner().Parent()->Name();
  // A parent named "Tower" gives the keys "GemsRewardTimeTower" and "GemsTimeTower". Parents need
  // distinct names, or their buildings would share a countdown, and renaming one abandons its
  // stored wait.
  _countdown.emplace("GemsRewardTime" + building, "GemsTime" + building, gemsTimeInSec);
  _defaultPosition = Owner().LocalPosition();
}

void FreeBuildingGems::OnEnable() {
  _countdown->Restore();
  // Starts closed whatever was restored. OnFrame opens the claim when Tick returns true.
  SetClaimable(false);
}

void FreeBuildingGems::OnStart() {
  _gemsToGiven = LayerManager::Instance()->GetBuildingGems(unitId);
  // The field starts at 60, so the building's figure counts minutes: 90 gives 5400 seconds. Since
  // it is multiplied in place, this must run once per object.
  _timeToGiveReward *= LayerManager::Instance()->GetBuildingGemsTime(unitId);
  // Exactly one hour still uses the minutes format and its own text size.
  const bool showsHours = _timeToGiveReward > kHour;
  if (!showsHours) gemsTimer->style.size = kMinutesTextSize;
  gemsTimer->SetText(Caption([this, showsHours] {
    return (showsHours ? FormatHoursMinutesSeconds : FormatMinutesSeconds)(_countdown->Remaining());
  }));
  rewardText->SetText(std::to_string(_gemsToGiven));
  After(1, [] { Report(kCollectedGems.Get()); });
  GamePlayGui::Instance()->ShowNewOfferButton();
}

void FreeBuildingGems::OnFrame() {
  if (_canClaim) return;
  // Shows the share of the wait that has passed: with 900 of 3600 seconds left, the fill is 0.75.
  fillImage->SetFill(1 - static_cast<float>(_countdown->Remaining()) / _timeToGiveReward);
  if (!_countdown->Tick()) return;
  _countdown->Save();
  SetClaimable(true);
}

void FreeBuildingGems::SetClaimable(bool claimable) {
  _canClaim = claimable;
  gemsTimer->SetActive(!claimable);
  rewardText->SetActive(claimable);
  fillImage->SetFill(claimable ? 1 : 0);
  // While claimable, the object swings between its resting place and kUp above it, half a second
  // each way. Otherwise it moves back to rest.
  const engine::Tween move =
      Tween().LocalPosition(claimable ? _defaultPosition + kUp : _defaultPosition, kBobSeconds);
  if (claimable) move.Loops(Tween::kForever, Loop::Yoyo);
}

void FreeBuildingGems::OpenGemPanel() {
  if (!_canClaim) return;
  GamePlayGui& gui = *GamePlayGui::Instance();
  gui.buildingsGemPanel->OpenGemsPanel(_gemsToGiven, *this);
  gui.CloseGemCollectPanel();
  if (auto* guide = Owner().FindAbove<GemCollectGuide>(); guide && checkForGuide) guide->HideHand();
}

void FreeBuildingGems::ClaimRewardWithAd(int xValue) {
  if (!_canClaim) return;
  const int gems = xValue * _gemsToGiven;
  // The next wait starts and the claim shuts before anything is paid, so a repeated call returns
  // at the top. SaveData comes last, when the countdown, the gems and the total have all changed.
  _countdown->Start(_timeToGiveReward);
  SetClaimable(false);
  GameManager::Instance()->UpdateDiamonds(gems);
  Report(kCollectedGems.Add(gems));
  // The bank's share is added on top, not taken from the player: 2 gems claimed three times over
  // pay 6, and put 12 in the bank.
  if (const auto& bank = PiggyBankManager::Instance()) bank->AddPiggyBankGems(kPiggyShare * gems);
  GameManager::Instance()->SaveData();
}

}  // namespace pelvaro
