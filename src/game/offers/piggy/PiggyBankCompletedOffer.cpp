/*
 * Shows a full bank at two prices and times the offer once per fill. Enabling sets
 * _isTimingThisFill and an update below the cap clears it, so reopening the panel on the same fill
 * does not restart the day.
 */
#include "game/offers/piggy/PiggyBankCompletedOffer.h"

#include "game/offers/piggy/PiggyBankManager.h"
#include "game/offers/piggy/PiggyBankTimer.h"
#include "game/offers/shop/InAppManager.h"

namespace pelvaro {

void PiggyBankCompletedOffer::OnCreate() {
  priceText->SetText(InAppManager::GetPiggyBankLocalisedPrice());
  upgradePriceText->SetText(InAppManager::GetPiggyBankCompletedLocalisedPrice());
  backButton->AddListener(*this, [this] { ClosePanel(); });
  simplePriceButton->AddListener(*this, [] { InAppManager::Instance()->BuyPiggyBank(0); });
  upgradePriceButton->AddListener(*this, [] { InAppManager::Instance()->BuyPiggyBank(1); });
  PiggyBankManager::PiggyGemsUpdate().Subscribe(*this, [this](int gems, int cap) {
    // Gems can also fall below the cap without being spent: when the VIP club doubles it, 300 of
    // 300 becomes 300 of 600.
    if (gems < cap) _isTimingThisFill = false;
    ShowBank();
  });
}

void PiggyBankCompletedOffer::OnEnable() {
  ShowBank();
  if (!std::exchange(_isTimingThisFill, true)) piggyBankTimer->StartTimer();
}

void PiggyBankCompletedOffer::ShowBank() const {
  const PiggyBankManager& bank = *PiggyBankManager::Instance();
  gemsText->SetText(std::to_string(bank.PiggyBankGems()));
  upgradeGemsText->SetText(std::to_string(bank.AdditionalPiggyBankGems()));
  // An empty bank disables both buttons, matching GivePiggyGemRewardToUser, which pays nothing at
  // 0.
  for (const auto& button : {simplePriceButton, upgradePriceButton})
    button->SetInterActAbility(bank.PiggyBankGems() > 0);
}

}  // namespace pelvaro
