/*
 * Offers a money reward for a clicked helicopter. Opening works the amount out and keeps it in
 * rewardMoney, along with the helicopter; collecting pays that stored amount, counts the
 * achievement and closes, while declining just closes. Both answers end in GoHelicopter, which
 * sends the helicopter off and forgets it.
 */
#include "game/progression/rewards/VipPanel.h"

#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/helicopter/VipHelicopter.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kSubscriberShare = 0.5f;

}  // namespace

void VipPanel::OpenPanel(VipHelicopter& clickedVip) {
  OpenPanel();
  ShowValues();
  _currentClickedHelicopter = clickedVip;
}

void VipPanel::ShowValues() {
  rewardMoney =
      GameManager::Instance()->GetUpgradesAverage() * Preferences::Instance().bonus_vip_average_upg_factor;
  // An average of 1,000 with a factor of 2 gives 2,000, or 1,000 for a subscriber.
  if (GamePlayGui::Instance()->vipManager->isVipSubscribed) rewardMoney = rewardMoney * kSubscriberShare;
  rewardText->SetText(rewardMoney.ToString());
}

void VipPanel::CollectClick() {
  GameManager::Instance()->UpdateMoney(rewardMoney);
  if (const auto& effects = ParticleManager::Instance()) effects->ShowCoinsParticle();
  // Counted before SetEvent, which reports the stored total.
  VipBonusAchievement.Add(1);
  SetEvent();
  ClosePanel();
  GoHelicopter();
}

void VipPanel::NoThanksClick() {
  ClosePanel();
  GoHelicopter();
}

void VipPanel::SetEvent() const {
  EventManagerScript::OnAchievementCompleted(AchievementType::Vip, VipBonusAchievement.Get());
}

void VipPanel::GoHelicopter() {
  if (_currentClickedHelicopter) _currentClickedHelicopter->SetGoing();
  _currentClickedHelicopter = nullptr;
}

}  // namespace pelvaro
