/*
 * Applies what VIP players get, runs the subscription panel with its animation, and picks the
 * offer shown at launch. OnStart applies again what stored flags say the player already holds,
 * while ActiveSubscriptionOffer and the club's purchase event handle a new one. Both routes meet
 * in SwapButtons and in the earning factors on GameManager. The launch chain starts with the
 * subscription panel or, without it, goes straight to the limited offers; closing a panel that the
 * chain opened leads on to those as well.
 */
#include "game/offers/vip/VipSubscriptionManager.h"

#include "game/analytics/AnalyticEvents.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/offers/limited/LimitedOfferManager.h"
#include "game/offers/limited/SecondLimitedOfferManager.h"
#include "game/progression/bonuses/InGameBooster.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/sdk/WebPages.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kVipFactor = 2;

// Heights within the parent of each part.
constexpr float kCrownRaised = 240;
constexpr float kCrownSeated = -63.8f;
constexpr float kLogoAfterwards = 250;
constexpr float kSubscribeButtonGone = -700;
constexpr float kCongratulationShown = 250;

const Vec3 kFullSize{1, 1, 0};

}  // namespace

void VipSubscriptionManager::OnEnable() {
  DataManager::OnVipClubPurchased().Subscribe(*this, &VipSubscriptionManager::OnVipClubPurchased);
}

void VipSubscriptionManager::OnDisable() { DataManager::OnVipClubPurchased().Unsubscribe(*this); }

void VipSubscriptionManager::OnStart() {
  const Preferences& tunables = Preferences::Instance();
  if (tunables.session_count > 1) {
    // Remembered beyond this call, because HideVipSubscriptionPanel needs it to carry the chain
    // on.
    _isActiveOnStart = tunables.is_vip_subscription_active == 1 && !IsVipSubscription.IsOn();
    _isActiveOnStart ? GetActiveVipPanel() : GetActiveLimitedOfferPanel();
  }
  // Only the buttons, the layout and the factor are applied again; the achievement and the
  // analytics event belong to the moment of the grant.
  if (IsVipSubscription.IsOn()) {
    ActiveVipButtons();
    isVipSubscribed = true;
  }
  // The purchase event covers a club bought during this run; a member from an earlier one is
  // handled here.
  if (DataManager::IsVipClubPurchased.IsOn()) OnVipClubPurchased();
}

// Tries the first limited offer, then the second, then the offline panel. Each return ends the
// search, so one call opens at most one of them.
void VipSubscriptionManager::GetActiveLimitedOfferPanel() {
  const GamePlayGui& gui = *GamePlayGui::Instance();
  if (gui.limitedOfferManage->IsWindowOpen()) return gui.limitedOfferManage->ActiveLimitedOfferPanel();
  if (gui.secondLimitedOfferManager->IsWindowOpen())
    return gui.secondLimitedOfferManager->ActiveLimitedOfferPanel();
  LimitedOffer::ShowOfflinePanel();
}

void VipSubscriptionManager::OnVipClubPurchased() {
  SwapButtons();
  GameManager& economy = *GameManager::Instance();
  // The factors are assigned, not multiplied, so running this twice, or holding the subscription
  // as well, leaves the earning factor at 2 and not 4.
  economy.vipClubBoostFactor = kVipFactor;
  economy.permanentEarningFactor = kVipFactor;
  economy.RefreshSpeed();
}

void VipSubscriptionManager::ActiveSubscriptionOffer() {
  ActiveVipButtons();
  // Stored so that OnStart finds the subscription again at the next launch.
  IsVipSubscription.Set(1);
  DataManager::RemoveAds.Set(1);
  EventManagerScript::OnAchievementCompleted(AchievementType::VipDigging, 1);
  AnalyticEvents::Log_VipSubscription_getEvent();
  if (const auto& bonuses = InGameBooster::Instance()) bonuses->OnVipSubscriptionActive();
  isVipSubscribed = true;
  GamePlayGui::Instance()->OnVipSubscription();
}

void VipSubscriptionManager::ActiveVipButtons() {
  SwapButtons();
  CheckOtherVipSubscription();
  AfterVipAnimation();
  GameManager::Instance()->permanentEarningFactor = kVipFactor;
}

// Goes one way only, from the video buttons to the VIP ones, and can be repeated without further
// effect.
void VipSubscriptionManager::SwapButtons() const {
  startButton->SetActive(false);
  activeButton->SetActive(true);
  for (const auto& [adsButton, vipButton] : swappedButtons) {
    adsButton->SetActive(false);
    vipButton->SetActive(true);
  }
  permanentX2->SetActive(false);
}

void VipSubscriptionManager::CheckOtherVipSubscription() const {
  gemsCardWithAds->SetActive(false);
  justForYouButton->At(0, -63.2f).Sized(713, 465.6f);
}

void VipSubscriptionManager::GetActiveVipPanel() {
  GamePlayGui& gui = *GamePlayGui::Instance();
  SoundManager::Instance()->PlaToggleSound();
  if (gui.androidSettingPanel->IsActive()) gui.androidSettingPanel->ClosePanel();
  // Raised just for the ShowPopUp call, and left false afterwards whatever it was before.
  gui.canShowStore = true;
  gui.ShowPopUp(*vipSubscriptionPanel);
  gui.canShowStore = false;
  PlayAnimation();
}

void VipSubscriptionManager::HideVipSubscriptionPanel() {
  vipSubscriptionPanel->ClosePanel();
  ResetAnimationObjectsValue();
  // Reads the flag and clears it in one step, so the offers follow only the panel opened at
  // launch, not one that the player opens later.
  if (std::exchange(_isActiveOnStart, false)) GetActiveLimitedOfferPanel();
}

void VipSubscriptionManager::TermAndUse() { OpenWebPage(WebPage::Terms); }
void VipSubscriptionManager::PrivacyPolicy() { OpenWebPage(WebPage::Privacy); }

void VipSubscriptionManager::ResetAnimationObjectsValue() {
  // Comes first, since a sequence still running would write over the values set below. As this
  // runs at creation and at each close through HideVipSubscriptionPanel, PlayAnimation finds its
  // parts collapsed and the crown raised.
  _animation.Kill();
  ribbon->SetLocalScale({0, 1, 0});
  for (const auto& part : {vipLogo, sideLeaves, upperLeave}) part->SetLocalScale(0);
  crown->SetLocalPosition({0, kCrownRaised, 0});
  stareParticle->SetActive(false);
}

void VipSubscriptionManager::PlayAnimation() {
  // The steps run one after another: the ribbon from 0.2 to 0.7 seconds, the logo to 1.2, the
  // crown to 1.7, and both sets of leaves together to 1.9. After a last wait the particles start
  // at 2.1.
  _animation = Tween()
                   .Sequence()
                   .AppendWait(0.2f)
                   .Append(ribbon->Tween().Scale(kFullSize, 0.5f).Ease(Easing::OutBack))
                   .AppendCall([] { SoundManager::Instance()->playVipSound(); })
                   .Append(vipLogo->Tween().Scale(kFullSize, 0.5f).Ease(Easing::OutBounce))
                   .Append(crown->Tween().LocalY(kCrownSeated, 0.5f).Ease(Easing::OutBounce))
                   .Append(sideLeaves->Tween().Scale(kFullSize, 0.2f).Ease(Easing::OutCirc))
                   .Join(upperLeave->Tween().Scale(kFullSize, 0.2f).Ease(Easing::Linear))
                   .AppendWait(0.2f)
                   .Then([this] { stareParticle->SetActive(true); });
}

// These tweens are not held in `_animation`, so ResetAnimationObjectsValue does not stop them.
void VipSubscriptionManager::AfterVipAnimation() {
  afterBg->SetActive(true);
  currentBg->SetEnabled(false);
  vipCompleteLogo->Tween().LocalY(kLogoAfterwards, 2);
  discriptionPanel->Tween().Scale(0, 0.2f);
  // The congratulation button sets off only when this one has left, so it arrives 1.2 seconds
  // after the start.
  subscribeButton->Tween().LocalY(kSubscribeButtonGone, 0.5f).Then([this] {
    congratulationButton->Tween().LocalY(kCongratulationShown, 0.7f);
  });
}

}  // namespace pelvaro
