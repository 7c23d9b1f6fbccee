#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/ui/graphics/Label.h"
#include "game/offers/shop/Packs.h"

namespace pelvaro {

class ShopPanel;

/// Pays out the packs. A pack is granted and saved the moment it is taken; no payment is asked for.
class InAppManager : public engine::Component, public engine::Singleton<InAppManager> {
 public:
  /// A label that shows a pack's price, or for `times` above 1 the higher price that it is compared with.
  struct PriceLabel {
    engine::Ref<engine::Label> label;
    Pack pack = Pack::RemoveAds;
    int times = 1;
  };

  /// 0 to 5 are the gem packs; then come the first offer, the subscription and the second offer.
  void BuyGemPack(int index);
  /// 0 for the plain pack, 1 for the extended one.
  void BuyPiggyBank(int value);
  /// 0 at the full price, 1 at the discount.
  void BuyVipClub(int value);
  void BuyRemoveAds();

  void ProcessPurchase(Pack pack);
  void UpdateInAppUi() const;

  static std::string GetVipClubPrice() { return PriceOf(Pack::VipClub).text; }
  static std::string GetVipClubPriceDiscounted() { return PriceOf(Pack::VipClubDiscounted).text; }
  static std::string GetPiggyBankLocalisedPrice() { return PriceOf(Pack::PiggyBank).text; }
  static std::string GetPiggyBankCompletedLocalisedPrice() { return PriceOf(Pack::PiggyBankCompleted).text; }

  std::vector<PriceLabel> inAppPriceText;
  /// Set by the shop when it is first opened.
  engine::Ref<ShopPanel> shopPanel;

 private:
  void OnCreate() override;
  void OnStart() override;

  void Grant(Pack pack) const;
  void RegisterAdFreePurchase(Pack pack) const;
  /// Answers whether the player holds a pack that removes ads.
  static bool StoreAdFreeState();
  static void GetInAppGems(int gemsReward);
  static void GetVipSubscriptionOffer();
  static void LogIapCustomEvents(std::string analyticsName);
  static void SetEvent();
};

}  // namespace pelvaro
