/*
 * Chooses between the full and the discounted VIP club from one stored flag. Take and Show each
 * read it when they run, so the end of a discount counts for the next purchase at once and for the
 * labels at the next Show.
 */
#include "game/offers/vip/VipClubPrices.h"

#include "game/core/DataManager.h"
#include "game/offers/shop/InAppManager.h"

namespace pelvaro {

using namespace engine;

namespace {

bool IsDiscounted() { return DataManager::IsDiscountedVipOfferValid.Get() != 0; }

}  // namespace

void VipClubPrices::Take() { InAppManager::Instance()->BuyVipClub(IsDiscounted() ? 1 : 0); }

void VipClubPrices::Show(Button& button, const char* patternKey) const {
  button.Owner().SetName(InfoOf(IsDiscounted() ? Pack::VipClubDiscounted : Pack::VipClub).key);
  const auto show = [=](Label& label, bool shown, const std::string& price) {
    label.SetText(!shown ? Caption() : patternKey ? Localised(patternKey, price) : Caption(price));
  };
  // During the discount the first two labels are filled and the third is blank; afterwards it is
  // the reverse.
  show(*discountedPriceText, IsDiscounted(), InAppManager::GetVipClubPrice());
  show(*finalPriceOneButtonText, IsDiscounted(), InAppManager::GetVipClubPriceDiscounted());
  show(*finalPriceTwoButtonText, !IsDiscounted(), InAppManager::GetVipClubPrice());
}

}  // namespace pelvaro
