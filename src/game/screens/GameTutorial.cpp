/*
 * Leads a new player through the steps, with the stored TutorialCompleteIndex as the one record of
 * progress. ShowTutorial reads the index and shows the guide that is due; the player's action then
 * hides it, raises the index and, at once or after a pause, leads to the next. The hiring guide
 * instead waits for the first money event. TutorialIsCompleted sets the stored flag and empties
 * the shared slot, after which Instance() gives nothing and callers must check for that.
 */
#include "game/screens/GameTutorial.h"

#include <utility>

#include "engine/input/Input.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"
#include "game/core/SoundManager.h"
#include "game/offers/limited/LimitedOfferManager.h"
#include "game/progression/bonuses/InGameBooster.h"
#include "game/progression/levels/HudScript.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/machines/SuperBoostManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr double kWelcomeSoundDelay = 0.4;
constexpr double kWelcomeHidesOfferAfter = 0.2;
constexpr double kSkipButtonDelay = 2.5;
constexpr double kWelcomeSeconds = 5.5;
constexpr double kResumeDelay = 2;
constexpr double kGuideSoundDelay = 0.3;
constexpr double kPauseAfterHiring = 1;
constexpr double kPauseBeforeGift = 5;
constexpr float kQuietMusic = 0.3f;
constexpr float kFadeDownSeconds = 0.2f;
constexpr float kFadeUpSeconds = 2;

// Filled in OnCreate and emptied in TutorialIsCompleted, so the reference lives just as long as
// the tutorial runs.
struct Running {
  Ref<GameTutorial> tutorial;
};

bool IsCompleted() { return keys::IsTutorialCompleted.IsOn(); }

bool IsPastLastStep() {
  const int index = GameTutorial::TutorialCompleteIndex.Get();
  const int withGifts = Preferences::Instance().is_free_guide_bonuses;
  // With gifts the index must reach 5, past the last step; without them 3 is enough, since the two
  // gift steps are left out.
  return (withGifts == 1 && index >= GameTutorial::kStepCount) ||
         (withGifts == 0 && index >= GameTutorial::kSuperBonus);
}

/// It stays away when there is no offer to take.
void ShowLimitedButton(bool show) {
  if (Preferences::Instance().is_Limited_offer_active != 1) return;
  const LimitedOffer& offer = *GamePlayGui::Instance()->limitedOfferManage;
  offer.limitedOfferBtn->SetActive(show && offer.IsWindowOpen());
}

}  // namespace

const Ref<GameTutorial>& GameTutorial::Instance() { return Slot<Running>().tutorial; }

void GameTutorial::OnCreate() {
  if (IsCompleted()) return SetActive(false);
  Slot<Running>().tutorial = *this;
  // Catches an index that had already passed the last step while the completed flag was still
  // unset. The slot is filled first because completing empties it.
  if (IsPastLastStep()) TutorialIsCompleted();
}

void GameTutorial::OnEnable() {
  if (!IsCompleted() && TutorialCompleteIndex.Get() == kHire)
    EventManagerScript::OnMoneyUpdated().Subscribe(*this, &GameTutorial::ShowHireTutorial);
}

void GameTutorial::OnStart() {
  if (IsWelcomeTutorialCompleted.Get() == 0) ShowWelcomePanel();
  // The hiring step is left out, as the subscription made in OnEnable brings it up.
  if (TutorialCompleteIndex.Get() > kHire) ShowTutorialAfter(kResumeDelay);
}

void GameTutorial::OnFrame() {
  // Switches the holder, so each guide keeps its own state and returns when the panels are gone.
  // It runs before the tap test, so taps on an open panel are not counted.
  guides->SetActive(!IsAnyPanelShowing());
  const Pointer* pointer = Input::Current().Primary();
  if (pointer && pointer->phase == Pointer::Phase::Began && tapTapTutorial->IsActive()) CountTap();
}

bool GameTutorial::IsAnyPanelShowing() const {
  return welcomePanel->IsActive() || GameManager::Instance()->isPanelOpen ||
         std::ranges::any_of(overPanels->Children(), [](const auto& panel) { return panel->IsActive(); });
}

void GameTutorial::OnDisable() {
  EventManagerScript::OnMoneyUpdated().Unsubscribe(*this);
  if (IsPastLastStep()) keys::IsTutorialCompleted.Set(1);
  if (keys::IsDailyRewardAvailable.Get() <= 0 && !Preferences::Instance().dailyRewardOrder.empty())
    keys::IsDailyRewardAvailable.Set(1);
}

void GameTutorial::ShowWelcomePanel() {
  welcomePanel->SetActive(true);
  CallAttention(kWelcomeSoundDelay);
  // The offer button goes at 0.2 seconds, the sound comes at 0.4, the skip button at 2.5, and the
  // panel hides itself at 5.5.
  After(kWelcomeHidesOfferAfter, [] { ShowLimitedButton(false); });
  After(kSkipButtonDelay, [this] { ActiveSkipButton(); });
  After(kWelcomeSeconds, [this] { HideWelcomePanel(); });
}

void GameTutorial::HideWelcomePanel() {
  // The timer still fires if the panel was closed earlier; this keeps it from raising the music
  // and the offer button a second time.
  if (!welcomePanel->IsActiveSelf()) return;
  IsWelcomeTutorialCompleted.Set(1);
  HideGuide(*welcomePanel);
}

void GameTutorial::ShowTutorial() {
  // Delayed calls can arrive after the tutorial has ended.
  if (IsCompleted()) return;
  const int step = TutorialCompleteIndex.Get();
  const int withGifts = Preferences::Instance().is_free_guide_bonuses;
  Log::Info("ShowTutorial  {}", step);
  switch (step) {
    case kHire: return ShowHireTutorial();
    case kTap: tapTapTutorial->SetActive(true); return;
    case kLevelUp: return ShowLevelUpTutorial();
    case kSuperBonus:
      if (withGifts == 0) TutorialIsCompleted();
      // ShowTutorial may run again during the five-second pause; the exchange lets just the first
      // call schedule the guide.
      if (withGifts == 1 && !std::exchange(_isSuperFreeShown, true))
        After(kPauseBeforeGift, [this] { ShowSuperFree(); });
      return;
    case kProfitDouble: return ShowGuide(*profitDoubleTutorial);
    default: return;
  }
}

void GameTutorial::ShowTutorialAfter(double seconds) {
  After(seconds, [this] { ShowTutorial(); });
}

void GameTutorial::IncrementTutorialCompleteIndex() {
  TutorialCompleteIndex.Add(1);
  GameManager::Instance()->SaveData();
}

void GameTutorial::ShowHireTutorial() {
  // Unsubscribing here makes the guide appear on the first money event and not on later ones.
  EventManagerScript::OnMoneyUpdated().Unsubscribe(*this);
  ShowGuide(*hireTutorial);
  ShowLimitedButton(false);
  AnalyticEvents::Log_Tutorial_Started_getEvent();
}

void GameTutorial::HireButtonClick() {
  GamePlayGui::Instance()->UpdateEmployeeCount();
  IncrementTutorialCompleteIndex();
  HideGuide(*hireTutorial);
  ShowTutorialAfter(kPauseAfterHiring);
}

void GameTutorial::CountTap() {
  // The tenth tap gets through, as 10 < 10 is false. The counter is not stored, so an interrupted
  // step starts again from zero.
  if (++_tapCounter < kTapsToLearn) return;
  tapTapTutorial->SetActive(false);
  IsTapTapBoosterPanelDone.Set(1);
  IncrementTutorialCompleteIndex();
  ShowTutorial();
}

void GameTutorial::ShowLevelUpTutorial() {
  GamePlayGui::Instance()->HudScriptManager->ShowTutorial();
  ShowGuide(*levelUpTutorial);
  ShowLimitedButton(false);
}

void GameTutorial::TutorialLevelUpButtonClick() {
  // Called on every press of the level button while the tutorial runs, so it acts just when this
  // guide is up. The index waits for CloseLevelUpPanel.
  if (levelUpTutorial->IsActiveSelf()) HideGuide(*levelUpTutorial);
}

void GameTutorial::CloseLevelUpPanel() {
  IncrementTutorialCompleteIndex();
  ShowTutorial();
}

void GameTutorial::ShowSuperFree() {
  ShowGuide(*superBonusTutorial);
  InGameBooster::Instance()->HoldSuperBooster();
}

void GameTutorial::HideSuperBonusPanel() {
  if (!superBonusTutorial->IsActiveSelf()) return;
  // HideGuide is not used because the music should stay low for the second sound, which points to
  // the free button.
  superBonusTutorial->SetActive(false);
  OfferFreeSuperBonus(true);
  CallAttention(kGuideSoundDelay);
}

void GameTutorial::OfferFreeSuperBonus(bool free) const {
  superActivateFreeButton->SetActive(free);
  for (const auto& button : superUsualButtons) button->SetActive(!free);
}

void GameTutorial::ShowGetFreeProfit() {
  OfferFreeSuperBonus(false);
  IncrementTutorialCompleteIndex();
  ShowTutorialAfter(kPauseBeforeGift);
}

void GameTutorial::HideProfitDoublePanel() {
  if (IsCompleted()) return;
  HideGuide(*profitDoubleTutorial);
  // The index is raised before completing, so the saved data already holds the finished step.
  IncrementTutorialCompleteIndex();
  TutorialIsCompleted();
  GameManager::Instance()->superBoostManager->SetValuesAfterBooster();
}

void GameTutorial::TutorialIsCompleted() {
  if (IsCompleted()) return;
  keys::IsTutorialCompleted.Set(1);
  Slot<Running>().tutorial = nullptr;
  AnalyticEvents::Log_Tutorial_Completed_getEvent();
  Log::Info("TutorialCompleted");
}

void GameTutorial::ShowGuide(Object& guide) {
  for (const auto& panel : hideOtherPanel) HideCommonPanel(*panel);
  // Takes off just the top panel. If others remain on the stack, OnFrame keeps the guide hidden
  // until they close.
  GamePlayGui::Instance()->HidePopUp();
  guide.SetActive(true);
  CallAttention(kGuideSoundDelay);
}

void GameTutorial::HideGuide(Object& guide) {
  guide.SetActive(false);
  GetVolumeHighBgSound();
  ShowLimitedButton(true);
}

void GameTutorial::CallAttention(double delay) {
  // The fade down takes 0.2 seconds and the delays passed in are 0.3 or 0.4, so the music is
  // already quiet when the sound starts.
  GetVolumeDownBgSound();
  After(delay, playTutorialBgSound);
}

void GameTutorial::playTutorialBgSound() { SoundManager::Instance()->PlayTutorialSound(); }

void GameTutorial::GetVolumeDownBgSound() { FadeMusic(kQuietMusic, kFadeDownSeconds); }

void GameTutorial::GetVolumeHighBgSound() { FadeMusic(SoundManager::kMusicVolume, kFadeUpSeconds); }

void GameTutorial::FadeMusic(float volume, float seconds) {
  const Ref<AudioSource> music = SoundManager::Instance()->backGroundSound;
  // Stops a fade still under way, so that two of them don't pull the volume in different
  // directions. The new one starts from the volume reached so far.
  _musicFade.Kill();
  _musicFade = Tween().Value(music->Volume(), volume, seconds, [music](float value) {
    // Checked at each step, so switching the music off in the middle of a fade stops further
    // volume changes.
    if (SoundManager::IsMusicOn.IsOn()) music->SetVolume(value);
  });
}

}  // namespace pelvaro
