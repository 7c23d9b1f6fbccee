/*
 * Runs the doubled earnings and decides when their button is shown. Each way of earning the bonus
 * ends in Run, which starts the timer, sets the factor and saves; the timer calls
 * StopEarningBooster when it ends. The stored state records how far the offer has been used: not
 * taken, taken once or extended, and the last of these bars further offers until the bonus stops.
 */
#include "game/progression/bonuses/PermanentEarningBonus.h"

#include "game/ads/RewardButton.h"
#include "game/ads/VeskoRewardedAdManager.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/progression/bonuses/PermanentEarningTimer.h"
#include "game/screens/GameTutorial.h"

namespace pelvaro {
namespace {

using namespace engine;

enum State { kNotTaken, kTaken, kExtended };
constexpr const StoredInt& kState = DataManager::BoosterPermanentState;
constexpr StoredInt kTimesTaken{"PermanentAchievement", 0};

constexpr float kFactor = 2;
constexpr int kSecondsPerMinute = 60;
constexpr int kExtensionMinutes = 15;
constexpr double kOfferInterval = 5;
constexpr double kAchievementReportDelay = 1;
constexpr float kStripAway = -300;
constexpr float kSlideSeconds = 0.25f;

}  // namespace

void PermanentEarningBonus::OnStart() {
  // A bonus that was running resumes, its time restored as the timer's object is activated;
  // otherwise a leftover state is cleared so that the first offer is open again.
  if (GameManager::Instance()->isEarningBoostEnable) {
    timer->SetActive(true);
    ShowEarningBooster();
  } else {
    kState.Set(kNotTaken);
  }
  RefreshLabel();
  freePermanentTimeText->SetText(Caption([] {
    return fmt::format("{}{}{}", Tr("FOR"), Preferences::Instance().free_permanent_time, Tr("min"));
  }));
  if (keys::IsTutorialCompleted.IsOn()) _startDelay = 0;
  Every(kOfferInterval, kOfferInterval, [this] { _flagLate = true; });
  // AchievementsManager subscribes in its own OnStart, so an immediate report could come before it
  // listens.
  After(kAchievementReportDelay,
        [] { EventManagerScript::OnAchievementCompleted(AchievementType::Permanent, kTimesTaken.Get()); });
}

bool PermanentEarningBonus::CanOffer() const {
  if (DataManager::IsVipClubPurchased.IsOn() || kState.Get() > kTaken) return false;
  // A VIP subscriber is offered the bonus whether a video is loaded or not.
  if (keys::IsVipSubscription.IsOn() || permanentEarningButton->Get<RewardButton>().rvLoaded) return true;
  return Preferences::Instance().bonus_permanent_double == 1 &&
         VeskoRewardedAdManager::IsMaxRewardedAvailable();
}

void PermanentEarningBonus::OnFrame() {
  if (!_flagLate || _isOfferComing || permanentEarningButton->IsActiveSelf() || !CanOffer()) return;
  _flagLate = false;
  _isOfferComing = true;
  // While the tutorial is not completed at the start, the first offer comes 30 + 5 = 35 seconds
  // after the check, later ones after 5.
  After(_startDelay + kOfferInterval, [this] {
    _isOfferComing = false;
    _startDelay = 0;
    // Asked again, since the video or the state may have changed during the wait.
    permanentEarningButton->SetActive(CanOffer());
  });
}

void PermanentEarningBonus::RewardedToUser() {
  // Read before TakeOffer, which moves the state on.
  const int before = kState.Get();
  TakeOffer(PermanentEarningTimer::kUsualSeconds);
  if (before <= kTaken)
    AnalyticEvents::LogAd_rewarded_shownEvent(before == kNotTaken ? "permanent 5" : "permanent 15");
  EventManagerScript::OnAchievementCompleted(AchievementType::Permanent, kTimesTaken.Add(1));
}

void PermanentEarningBonus::RewardedToUserFree() {
  TakeOffer(Preferences::Instance().free_permanent_time * kSecondsPerMinute);
  if (const Ref<GameTutorial> tutorial = GameTutorial::Instance()) tutorial->HideProfitDoublePanel();
}

void PermanentEarningBonus::DailyRewardedToUser() {
  // An extended bonus keeps its state, so the gift does not open a further extension.
  if (kState.Get() == kNotTaken) kState.Set(kTaken);
  Run(timer->SecondsLeft() + PermanentEarningTimer::kUsualSeconds);
}

void PermanentEarningBonus::TakeOffer(int firstSeconds) {
  if (kState.Get() == kNotTaken) {
    kState.Set(kTaken);
    return Run(firstSeconds);
  }
  // With 120 seconds left, the first extension runs 120 + 900 = 1020 seconds; a bonus already
  // extended adds 0.
  const int extension = kState.Get() == kTaken ? kExtensionMinutes * kSecondsPerMinute : 0;
  kState.Set(kExtended);
  Run(timer->SecondsLeft() + extension);
}

void PermanentEarningBonus::Run(int seconds) {
  timer->StartTimer(seconds);
  ShowEarningBooster();
  permanentEarningButton->SetActive(false);
  RefreshLabel();
  GameManager::Instance()->isEarningBoostEnable = true;
  GameManager::Instance()->SaveData();
}

void PermanentEarningBonus::ShowEarningBooster() {
  GameManager::Instance()->permanentEarningFactor = kFactor;
  // Placed off to the side first, so that each start slides in from -300.
  Object& strip = permanentEarningTimerImage->SetActive(true).SetLocalPosition({kStripAway, 0, 0});
  strip.Tween().LocalX(0, kSlideSeconds).Ease(Easing::OutBounce);
}

void PermanentEarningBonus::StopEarningBooster() {
  GameManager& economy = *GameManager::Instance();
  const bool isVip = keys::IsVipSubscription.IsOn() || DataManager::IsVipClubPurchased.IsOn();
  economy.isEarningBoostEnable = false;
  economy.permanentEarningFactor = isVip ? kFactor : 1;
  kState.Set(kNotTaken);
  RefreshLabel();
  permanentEarningTimerImage->Tween().LocalX(kStripAway, kSlideSeconds).Ease(Easing::OutBounce).Then([this] {
    permanentEarningTimerImage->SetActive(false);
  });
}

void PermanentEarningBonus::RefreshLabel() const {
  const Caption extension([] { return fmt::format("{} {}{}", Tr("add"), kExtensionMinutes, Tr("min")); });
  permanentBoosterTimer->SetText(kState.Get() == kNotTaken ? Localised("For") : extension);
}

}  // namespace pelvaro
