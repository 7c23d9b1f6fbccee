#pragma once

#include "game/offers/shop/Packs.h"
#include "scenes/game/MainScreen.h"

namespace pelvaro {

class InAppManager;
class ShopPanel;
class VipFreebie;

/// The shop while its sections are being added to it.
struct Shop {
  const MainScreen& screen;
  InAppManager& packs;
  ShopPanel& panel;
  /// Its shelves share out whatever the height that the offers ask for leaves over or lacks.
  engine::Layout& content;

  engine::Box& Heading(const char* key, engine::Color color) const;
  /// A row for three tiles.
  engine::Layout& Shelf(float height) const;
  /// A green button named after the pack, which shows its price.
  engine::Button& PriceButton(engine::Parent parent, Pack pack) const;
  /// Lays a member's free button over `gemButton`. Answers the tag that shows the wait for it, along the top
  /// of the freebie's own box.
  static engine::Plate& OfferFreely(VipFreebie& freebie, const std::string& name,
                                    const engine::Component& gemButton);
};

Shop BuildShopPanel(const MainScreen& screen);
void BuildLimitedOffers(const Shop& shop);
void BuildVipClub(const Shop& shop);
void BuildVipSubscription(const Shop& shop);
void BuildRemoveAds(const Shop& shop);
void BuildGemShelves(const Shop& shop);
/// Time warps and speed boosters, with their panels, the strip on the main screen and the guide.
void BuildBoosterShelves(const Shop& shop);
void BuildPiggyBank(const MainScreen& screen);

}  // namespace pelvaro
