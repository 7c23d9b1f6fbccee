/*
 * Measures how long the player was away, prices that time and offers it at one, three or five
 * times its value. MeasureAbsence sets _secondsUnpaid at creation and on each return from the
 * background, CalculateOfflineReward turns it into money, and OnFrame opens the panel when the
 * stack is empty. Pay and ClosePanel settle the debt. The stored leaving time is set back by the
 * unpaid seconds, which is how uncollected time carries over.
 */
#include "game/progression/rewards/OfflineBonusManager.h"

#include <algorithm>

#include "engine/scene/App.h"
#include "engine/text/Dates.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/vibrationManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {

using namespace engine;

namespace {

/// When the game was last left, less whatever time was still unpaid then.
constexpr StoredText kLeftAt{"OfflineGetRewardString"};
constexpr StoredInt kIsArmed{"OfflineBonusPlayerPref", 0};

constexpr double kShortestAbsence = 30;
constexpr double kClubFactor = 1.5;
constexpr float kCountUpDelay = 1;

struct ThisRun {
  bool hasMeasuredLaunch = false;
};

bool IsSwitchedOn() { return Preferences::Instance().is_offline_earning_active != 0; }

}  // namespace

void OfflineBonusManager::OnCreate() {
  // The absence before a launch ends with the launch, not with the ads and the loading that follow it.
  const bool isLaunch = !std::exchange(Slot<ThisRun>().hasMeasuredLaunch, true);
  // Subtracting the running time gives the moment of launch: created 12 seconds in, the absence
  // ends 12 seconds ago.
  MeasureAbsence(AddSeconds(Time::Wall(), isLaunch ? -Time::Real() : 0));

  App::Current().backgroundChanged.Subscribe(*this, [this](bool away) {
    if (away) SaveOfflineTime();
    _isAway = away;
    if (away) return;
    MeasureAbsence(Time::Wall());
    CalculateOfflineReward();
    DataManager::ShowOfflineEarningAfterVideoAdd.Set(1);
  });
}

void OfflineBonusManager::OnStart() {
  DataManager::ShowOfflineEarningAfterVideoAdd.Set(1);
  ShowOfflineEarning(1);
}

void OfflineBonusManager::OnSaveMoment() {
  // In the background the leaving time is already stored. Writing it again would move it forward
  // and shorten the absence.
  if (!_isAway) SaveOfflineTime();
}

void OfflineBonusManager::SaveOfflineTime() const {
  // With 600 seconds unpaid at 12:00, this stores 11:50, so the next measurement includes those
  // ten minutes.
  if (IsSwitchedOn()) kLeftAt.Set(FormatLocalMoment(AddSeconds(Time::Wall(), -_secondsUnpaid)));
}

void OfflineBonusManager::MeasureAbsence(Moment cameBack) {
  const auto leftAt = ParseMoment(kLeftAt.Get());
  // A leaving time that is absent or cannot be parsed counts as no absence.
  const double away = leftAt ? SecondsBetween(*leftAt, cameBack) : 0;
  const bool counts =
      IsSwitchedOn() && Preferences::Instance().session_count != 1 && away >= kShortestAbsence;
  // The first absence that counts only arms the feature.
  _secondsUnpaid = counts && kIsArmed.IsOn() ? away : 0;
  if (counts) kIsArmed.Set(1);
  isOfflineIsAvailable = _secondsUnpaid > 0;
  // Stores the new state at once. An absence that did not count is dropped here, as the leaving
  // time becomes the present.
  SaveOfflineTime();
}

void OfflineBonusManager::ShowOfflineEarning(float delay) {
  After(delay, [this] { CalculateOfflineReward(); });
}

void OfflineBonusManager::CalculateOfflineReward() {
  if (!isOfflineIsAvailable) return;

  const Preferences& tunables = Preferences::Instance();
  const double minutes =
      std::clamp(_secondsUnpaid / 60, 0.0, std::max(tunables.offline_max_limit_hours * 60.0, 0.0));
  // With 180 minutes and a per-minute factor of 60 the average is paid 3 times, or 4.5 times for
  // club members.
  const double factor =
      minutes / tunables.offline_per_min_factor * (DataManager::IsVipClubPurchased.IsOn() ? kClubFactor : 1);
  _offlineMoney = Money::Multiply(GameManager::Instance()->GetUpgradesAverage(), factor);
  offlineRewardText->SetText(_offlineMoney.ToString());
  offlineX3RewardText->SetText((_offlineMoney * 3).ToString());
  offlineX5RewardText->SetText((_offlineMoney * 5).ToString());
  _waitsForRoom = true;
  // Called directly so that the panel can open now if there is room. If not, the later frames keep
  // trying.
  OnFrame();
}

void OfflineBonusManager::OnFrame() {
  // The wish to open stays set until ClosePanel clears it.
  if (_waitsForRoom && GamePlayGui::Instance()->isStackEmpty)
    GamePlayGui::Instance()->ShowPopUp(*offlinePanel);
}

void OfflineBonusManager::OnOfflineBackButtonClick() {
  Pay(1);
  vibrationManager::vibration(2, ImpactFeedback::Light);
}

void OfflineBonusManager::GetX3RewardWithGems() {
  GameManager& economy = *GameManager::Instance();
  // Too few gems leave the reward owed and the panel's figures unchanged.
  if (economy.totalDiamonds < gemsRequiredToGetReward) return GamePlayGui::Instance()->ShowNotEnoughPanel();
  economy.DetectDiamonds(gemsRequiredToGetReward);
  Pay(3);
  vibrationManager::vibration(5, ImpactFeedback::Medium);
}

void OfflineBonusManager::GetX5RewardWithRv() {
  Pay(5);
  vibrationManager::vibration(5, ImpactFeedback::Medium);
}

void OfflineBonusManager::Pay(int times) {
  GameManager& economy = *GameManager::Instance();
  // Must come before ClosePanel, which resets _offlineMoney to nothing.
  economy.CoinsAddIntervals(_offlineMoney * static_cast<float>(times), kCountUpDelay);
  ClosePanel();
  // Saves after ClosePanel, when the debt is cleared and the money handed over.
  economy.SaveData();
  EventManagerScript::MoneyUpdateCalled();
  ParticleManager::Instance()->ShowCoinsParticle();
}

void OfflineBonusManager::ClosePanel() {
  isOfflineIsAvailable = _waitsForRoom = false;
  _offlineMoney = Money();
  // Cleared before SaveOfflineTime, which would otherwise store the settled time as still unpaid.
  _secondsUnpaid = 0;
  SaveOfflineTime();
  if (offlinePanel->IsActive()) offlinePanel->ClosePanel();
}

}  // namespace pelvaro
