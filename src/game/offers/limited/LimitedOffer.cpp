/*
 * Takes a limited offer through two timers: window, while its button and shop tab are on show, and
 * sevenDays, while its benefits hold. OnCreate hides everything and subscribes to both ends, so
 * OpenWindow, BeginRun and ResumeRun come after it. Each change of state also sets the shop's
 * height to fit the tabs shown. The panel opens from the shop or as a pop-up, and ClosePanel needs
 * to know which.
 */
#include "game/offers/limited/LimitedOffer.h"

#include "game/analytics/AnalyticEvents.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/offers/shop/ShopHeights.h"
#include "game/progression/rewards/OfflineBonusManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;

namespace {

// Rows grow one after another, so three tabs and three ticks take 6 x 0.35 = 2.1 seconds.
constexpr float kRowSeconds = 0.35f;

}  // namespace

void LimitedOffer::OnCreate() {
  for (const auto& timer : timers) {
    timer->SetText(Caption([this] { return FormatHoursMinutesSeconds(window->Remaining()); }));
  }
  ShowWindow(false);
  tabAfterLimitedPanelActivated->SetActive(false);

  window->ended.Subscribe(*this, [this] {
    ShowWindow(false);
    GamePlayGui::Instance()->SetShopHeight(shop_height::kNoOffer);
    OnWindowRanOut();
    if (limitedOfferPanel->IsActive()) ClosePanel();
  });
  sevenDays->ended.Subscribe(*this, [this] {
    SetBenefits(false);
    tabAfterLimitedPanelActivated->SetActive(false);
    GamePlayGui::Instance()->SetShopHeight(shop_height::kNoOffer);
    OnRunEnded();
  });
}

void LimitedOffer::ShowWindow(bool open) const {
  limitedOfferTabInShop->SetActive(open);
  limitedOfferBtn->SetActive(open);
}

void LimitedOffer::OpenWindow(float shopHeight) {
  // A window already open is just shown again; otherwise nothing appears unless Resume succeeds.
  if (!IsWindowOpen() && !window->Resume()) return;
  ShowWindow(true);
  GamePlayGui::Instance()->SetShopHeight(shopHeight);
}

void LimitedOffer::BeginRun() {
  sevenDays->Begin();
  ShowRun();
  if (limitedOfferPanel->IsActive()) ClosePanel();
  AnalyticEvents::Log_LimitedOffer_getEvent();
}

bool LimitedOffer::ResumeRun() {
  if (!sevenDays->RestoreActiveTimer()) return false;
  ShowRun();
  return true;
}

void LimitedOffer::ShowRun() {
  // A window left counting could end during the run and set the shop's height back to kNoOffer.
  window->Stop();
  ShowWindow(false);
  tabAfterLimitedPanelActivated->SetActive(true);
  SetBenefits(true);
  GamePlayGui::Instance()->SetShopHeight(shop_height::kOneRunning);
}

void LimitedOffer::ActiveLimitedOfferPanel() {
  GamePlayGui::Instance()->ShowPopUp(*limitedOfferPanel);
  // The panel may not be active after the request, and then neither sound nor animation should
  // start.
  if (limitedOfferPanel->IsActive()) PlayOpening();
}

void LimitedOffer::ClickLimitedOfferButtonFromShop() {
  limitedOfferPanel->SetActive(true);
  _isFromShop = true;
  PlayOpening();
}

void LimitedOffer::pressCloseButtonFromShop() {
  ClosePanel();
  SoundManager::Instance()->PlaAllPanelCloseSound();
  vibrationManager::vibration(2, ImpactFeedback::Light);
}

void LimitedOffer::ClosePanel() {
  ResetBenefitRows();
  // The mark is cleared as it is read, so a later pop-up is not taken for one opened from the
  // shop. The early return also skips the offline reward.
  if (std::exchange(_isFromShop, false)) return limitedOfferPanel->SetActive(false);
  limitedOfferPanel->ClosePanel();
  ShowOfflinePanel();
}

void LimitedOffer::ShowOfflinePanel() {
  OfflineBonusManager& offline = *GamePlayGui::Instance()->offlineBonusManager;
  if (offline.isOfflineIsAvailable) offline.CalculateOfflineReward();
}

void LimitedOffer::ResetBenefitRows() {
  // Killed before the scales are set, or a running animation could go on changing them.
  _animation.Kill();
  for (const auto* rows : {&tabs, &ticks}) {
    for (const auto& row : *rows) row->SetLocalScale(0);
  }
}

void LimitedOffer::PlayOpening() {
  ResetBenefitRows();
  _animation = Tween().Sequence();
  for (const auto& tab : tabs) {
    _animation.AppendCall([] { SoundManager::Instance()->PlayLimitedOfferAnimationSound(); })
        .Append(tab->Tween().Scale(1, kRowSeconds).Ease(Easing::OutBounce));
  }
  for (const auto& tick : ticks)
    _animation.Append(tick->Tween().Scale(1, kRowSeconds).Ease(Easing::OutElastic));
  SoundManager::Instance()->PlaAllPanelOpenSound();
  vibrationManager::vibration(5, ImpactFeedback::Medium);
}

}  // namespace pelvaro
