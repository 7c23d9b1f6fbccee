/*
 * Wires and fills the piggy bank's panel. Handlers and the price are set once on creation, while
 * gems, cap and level are read again on each enabling.
 */
#include "game/offers/piggy/PiggyBank.h"

#include "game/offers/piggy/PiggyBankManager.h"
#include "game/offers/shop/InAppManager.h"

namespace pelvaro {

using namespace engine;

void PiggyBank::OnCreate() {
  backButton->AddListener(*this, [this] { ClosePanel(); });
  buyButton->AddListener(*this, OnPurchased);
  // A second tap on the button closes the card that the first opened.
  infoButton->AddListener(*this, [this] { infoPanel->IsActiveSelf() ? HideInfo() : ShowInfo(); });
  priceText->SetText(Localised("OpenFor", InAppManager::GetPiggyBankLocalisedPrice()));
}

void PiggyBank::OnEnable() {
  const PiggyBankManager& bank = *PiggyBankManager::Instance();
  const int cap = PiggyBankManager::MAXPiggyBankGems();
  // Half the cap is enough to buy: 150 of 300 gems at level 1, 300 of 600 at level 2.
  buyButton->SetInterActAbility(bank.CanBuyPiggyBank());
  levelText->SetText(Localised("PiggyLevel", PiggyBankManager::Level()));
  currentPiggyGemsText->SetText(std::to_string(bank.PiggyBankGems()));
  halfPiggyGemsText->SetText(std::to_string(cap));
  maxPiggyGemsText->SetText(std::to_string(cap));
  fillBar->SetRange(0, static_cast<float>(cap));
  fillBar->SetValue(static_cast<float>(bank.PiggyBankGems()));
  HideInfo();
}

// The 0 selects the plain pack, which pays the gems without the addition.
void PiggyBank::OnPurchased() { InAppManager::Instance()->BuyPiggyBank(0); }

void PiggyBank::ShowInfo() { infoPanel->SetActive(true).Tween().Scale(1, 0.25f).Ease(Easing::OutBack); }

void PiggyBank::HideInfo() {
  // A scale-up still under way must be killed first, or it would go on enlarging the card after
  // its scale is set to 0.
  infoPanel->Tween().KillAll();
  infoPanel->SetLocalScale(0).SetActive(false);
}

}  // namespace pelvaro
