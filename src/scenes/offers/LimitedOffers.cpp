/*
 * Builds two limited offers from one recipe, each with a popup, a tab for the running offer, a tab
 * in the shop and a button at the side of the main screen. BuildLimitedOffers puts both managers
 * and their timers on one object and describes what differs in an OfferLook. BuildOffer then
 * creates the widgets and stores them in the fields of the LimitedOffer it is given. A manager's
 * sevenDays must be set before that call, because the running tab writes its labels through it.
 */
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/ads/BannerHandler.h"
#include "game/core/GameManager.h"
#include "game/offers/limited/LimitedOfferManager.h"
#include "game/offers/limited/SecondLimitedOfferManager.h"
#include "game/offers/shop/InAppManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/offers/Shop.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// What sets one offer apart from the other. With the name "limitedOffer" the objects become
// "limitedOfferPanel", "limitedOfferRunning", "limitedOfferTabInShop", "limitedOfferShopButton"
// and "limitedOfferBtn".
struct OfferLook {
  /// Begins the names of its objects.
  std::string name;
  Pack pack;
  /// How many times its price it is worth.
  int worth;
  const char* title;
  Sprite picture;
  Color color;
  // Height of the tab in the shop only; the running tab has a fixed 176.
  float tabHeight;
  std::vector<Benefit> benefits;
};

void AddWorthSticker(Parent parent, const OfferLook& look, Anchor corner, Vec2 place) {
  // Turns the worth into a discount with whole-number division: 5 gives 100 - 20 = "-80%" and 10
  // gives "-90%", while 3 would give 100 - 33 = "-67%". The worth must not be zero.
  Plate& sticker = Sticker(parent, "worth", fmt::format("-{}%", 100 - 100 / look.worth)).Sized(200, 92);
  LabelOf(sticker.At(corner, place.x, place.y)).style.size = 56;
  sticker.Owner().SetLocalAngles({0, 0, 10});
}

/// The price that the offer is compared with, struck through.
Label& AddOldPrice(const Shop& shop, Parent parent, const OfferLook& look, const TextStyle& style) {
  Label& price = OldPrice(parent, "oldPrice", style);
  // Registers the label together with the worth, which PriceButton leaves out for ordinary prices.
  // BuildOffers calls UpdateInAppUi after all sections have registered their labels.
  shop.packs.inAppPriceText.push_back({price, look.pack, look.worth});
  return price;
}

// Builds the popup in which the offer is actually bought; the tab in the shop has a price button
// too, but that one only calls the offer's handler.
void BuildPanel(const Shop& shop, LimitedOffer& offer, const OfferLook& look) {
  Popup card(shop.screen.overPanels, look.name + "Panel", Localised(look.title), look.color);
  offer.limitedOfferPanel = card.Add<BasePanel>();
  card.Add<BannerHandler>();
  card.Close().OnClick(offer, &LimitedOffer::pressCloseButtonFromShop);
  AddWorthSticker(Showcase(card.Body(), "showcase", look.picture, 360), look, Anchor::TopLeft, {120, -80});
  // The first of three timer labels: the shop tab and the side button append theirs to the same
  // list.
  offer.timers.emplace_back(TimerTag(card.Body(), "timerOnLimitedOfferPanel"));
  Layout& list = AddColumn(card.Body(), "benefits", 12).Wide(0).Hugging();
  for (const Benefit& benefit : look.benefits) {
    Object& row = BenefitRow(list, benefit).Owner();
    // Tabs and ticks grow in step, so the same index in both lists means the same benefit row.
    offer.tabs.emplace_back(row);
    offer.ticks.emplace_back(row.Find("tick"));
  }
  AddOldPrice(shop, card.Actions(), look, Heading(56, kSoftBrown)).Sized(230, 90);
  // BuyGemPack counts packs from HandfulOfGems, so the enum value is turned into an offset. This
  // reverses the cast in BuildGemShelves, and both depend on the order of Pack.
  const int index = static_cast<int>(look.pack) - static_cast<int>(Pack::HandfulOfGems);
  Button& take = shop.PriceButton(card.Actions(), look.pack).Sized(440, 150);
  // Captures the InAppManager itself and not the Shop, which is a local of BuildOffers and is gone
  // by the time anyone clicks.
  take.OnClick([&packs = shop.packs, index] { packs.BuyGemPack(index); }).Owner().Add<Shine>();
}

void BuildShopTab(const Shop& shop, LimitedOffer& offer, const OfferLook& look) {
  Plate& tab =
      PromoCard(shop.content, look.name + "TabInShop", look.picture, look.color, look.tabHeight, 340);
  offer.limitedOfferTabInShop = tab.Owner();
  AddLabel(tab, "title", Localised(look.title), OnColor(68, look.color))
      .At(Anchor::Top, 0, -74)
      .Wide(100, 40);
  BenefitLines(tab, look.benefits, look.color, 112).Inset(410, 140, 28, 190);
  AddWorthSticker(tab, look, Anchor::TopLeft, {130, -180});
  offer.timers.emplace_back(TimerTag(tab, "offerTimer").At(Anchor::BottomLeft, 204, 104));
  AddOldPrice(shop, tab, look, Heading(48, Ink(look.color)))
      .At(Anchor::BottomRight, -516, 104)
      .Sized(200, 80);
  Button& open = shop.PriceButton(tab, look.pack).At(Anchor::BottomRight, -216, 104).Sized(370, 136);
  // PriceButton names its button after the pack, and the popup has one for the same pack, so this
  // one is renamed to tell them apart.
  open.OnClick(offer, &LimitedOffer::ClickLimitedOfferButtonFromShop)
      .Owner()
      .SetName(look.name + "ShopButton");
}

// Builds the tab for an offer that is already active. It has a day count and a timer side by side,
// and an "Active" sticker where the shop tab has its price.
void BuildRunningTab(const Shop& shop, LimitedOffer& offer, const OfferLook& look) {
  Plate& tab = PromoCard(shop.content, look.name + "Running", look.picture, look.color, 176, 140);
  offer.tabAfterLimitedPanelActivated = tab.Owner();
  AddLabel(tab, "title", Localised(look.title), OnColor(48, look.color))
      .Aligned(Align::Left)
      .At(-80, 34)
      .Sized(440, 64);
  // Goes through offer.sevenDays, which BuildLimitedOffers must have assigned by now.
  offer.sevenDays->days =
      AddLabel(tab, "days", "", OnColor(38, look.color)).Aligned(Align::Right).At(-214, -26).Sized(172, 50);
  offer.sevenDays->sevenDayTimer = AddLabel(tab, "sevenDayTimer", "", OnColor(38, look.color))
                                       .Aligned(Align::Left)
                                       .At(-6, -26)
                                       .Sized(220, 50);
  Sticker(tab, "active", Localised("Active"), kGreen).At(Anchor::Right, -150, 6).Sized(240, 80);
}

// The running tab is added to the shop's content before the shop tab, so it comes first in the
// column.
void BuildOffer(const Shop& shop, LimitedOffer& offer, const OfferLook& look) {
  BuildPanel(shop, offer, look);
  BuildRunningTab(shop, offer, look);
  BuildShopTab(shop, offer, look);
  Button& button = SideButton(shop.screen.rightButtons, look.name + "Btn", look.picture, "", look.color);
  button.OnClick(offer, &LimitedOffer::ActiveLimitedOfferPanel);
  Wiggle(*button.Owner().Find("icon"));
  offer.limitedOfferBtn = button.Owner();
  offer.timers.emplace_back(LabelOf(button, "timerOnLimitedOfferButton"));
}

}  // namespace

void BuildLimitedOffers(const Shop& shop) {
  Object& home = shop.screen.scene.AddChild("LimitedOffers");

  auto& first = home.Add<LimitedOfferManager>();
  // Two countdowns of the same type end up on this object, so each manager keeps a reference to
  // its own. Their names differ, which keeps the two offers apart, and each lasts a day.
  first.window = home.Add<OfferCountdown>("_LimitedOfferTime", "_OfferTime", kDaySeconds);
  first.sevenDays = home.Add<LimitedOfferSevenDayTimer>();
  first.limitedOfferOneDay = home.Add<LimitedOfferOneDayTimer>();
  first.goldenLayerAfter24 = home.Add<GoldenLayerAfter24>();
  shop.screen.gui.limitedOfferManage = first;
  // The look is a temporary that lives until BuildOffer returns, so a click handler must copy what
  // it needs from it, as the index in BuildPanel is copied.
  BuildOffer(shop, first,
             {"limitedOffer",
              Pack::LimitedOffer,
              5,
              "OfferOne",
              "offer_chest",
              kOrange,
              741,
              {{"gems_2", Localised("OfferGems", LimitedOfferManager::kGems)},
               {"bolt", Localised("OfferSpeed",
                                  Culture::Localise(FormatFixed(LimitedOfferManager::kSpeedFactor, 1)))},
               {"golden_layers", Localised("OfferGolden")}}});

  // Goes through the same recipe as the first offer, but has no one-day timer and no golden layer
  // component to fill in.
  auto& second = home.Add<SecondLimitedOfferManager>();
  second.window = home.Add<OfferCountdown>("_secLimitedOfferTime", "_secOfferTime", kDaySeconds);
  second.sevenDays = home.Add<SecondLimitedOfferSevenDays>();
  shop.screen.gui.secondLimitedOfferManager = second;
  BuildOffer(shop, second,
             {"secLimitedOffer",
              Pack::SecondLimitedOffer,
              10,
              "OfferTwo",
              "bulldozer_special",
              kTeal,
              721,
              {{"price_tag", Localised("OfferRefund", GameManager::kOfferDiscountPercent)},
               {"bulldozer_special", Localised("OfferLook")},
               {"clock", Localised("OfferWeek")}}});
}

}  // namespace pelvaro
