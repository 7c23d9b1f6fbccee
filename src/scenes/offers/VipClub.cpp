/*
 * Builds the club offer out of three views: a popup panel, a shop card and a side button that
 * opens the panel. The panel comes first because it owns the countdown label: the VipOfferTimer
 * gets that label as its text, and the shop card reads its own countdown from it. The panel and
 * the card each carry a price button whose labels are stored in that view's VipClubPrices. For
 * members, the card holds a hidden corner that can take the place of its price and countdown.
 */
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/ads/BannerHandler.h"
#include "game/offers/vip/VipClubOffer.h"
#include "game/offers/vip/VipClubStoreButton.h"
#include "game/offers/vip/VipFreebie.h"
#include "game/offers/vip/VipOfferTimer.h"
#include "game/offers/vip/VipUiHandler.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/offers/Shop.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// One full day: 24 * 60 * 60 = 86400.
constexpr float kDiscountSeconds = 86400;

// The order matters: the panel shows the whole list, while the shop card keeps just the first
// three entries.
std::vector<Benefit> ClubBenefits() {
  return {{"no_ads", Localised("BenefitNoAds")},
          {"bolt", Localised("BenefitDouble")},
          {"video", Localised("BenefitNoVideos")},
          {"gift", Localised("BenefitFreebies")},
          {"piggy", Localised("BenefitPiggyOffline")}};
}

/// A button that shows the old price over the new one, or one price alone.
Button& ClubButton(Parent parent, VipClubPrices& prices) {
  // The caption starts empty. The labels are stored in the caller's prices, so the panel and the
  // shop card can share this builder without sharing labels.
  Button& button = FreeButton(parent, InfoOf(Pack::VipClub).key, "");
  button.Owner().Add<Shine>();
  prices.finalPriceTwoButtonText = LabelOf(button, "finalPriceTwoButtonText");
  prices.discountedPriceText =
      OldPrice(button, "discountedPriceText", Heading(32, Ink(kGreen))).At(Anchor::Top, 0, -34).Wide(40, 20);
  prices.finalPriceOneButtonText =
      AddLabel(button, "finalPriceOneButtonText", "", OnColor(52, kGreen)).Inset(20, 64, 20, 16);
  return button;
}

// Returns the countdown label, which the caller needs for both the timer and the shop card.
Label& BuildPanel(const MainScreen& screen) {
  Popup card(screen.panels, "vipClubPanel", Localised("VipClub"), kGold);
  auto& panel = card.Add<VipClubOffer>();
  card.Add<BannerHandler>();
  screen.gui.vipClubPanel = panel;
  panel.backButton = card.Close();
  Showcase(card.Body(), "showcase", "vip_club", 300);
  Layout& list = AddColumn(card.Body(), "benefits", 10).Wide(0).Hugging();
  for (const Benefit& benefit : ClubBenefits()) BenefitRow(list, benefit, 112);
  Label& timer = AddLabel(card.Body(), "discountTimer", "", Heading(36, kRed)).Wide(50);
  // The prices belong to the panel component, so that component has to be added before this button
  // is built.
  panel.offerButton = ClubButton(card.Actions(), panel.prices).Sized(600, 160);
  return timer;
}

/// What a member sees in place of the price: the day's free gems.
Object& BuildMembersCorner(Parent card) {
  Box& corner = AddBox(card, "member").Hidden();
  Sticker(corner, "active", Localised("Active"), kGreen).At(Anchor::BottomLeft, 154, 64).Sized(220, 64);
  AddLabel(corner, "gift", Localised("VipGems", FreeVipGemsTimer::kGems), OnColor(38, kGold))
      .WithIcon("gems_1")
      .At(Anchor::BottomLeft, 480, 94)
      .Sized(340, 120);
  // Same anchor, offset and width as the buy button on the shop card, and the gift label above
  // matches the card's countdown. The corner therefore covers the same spots when the two are
  // swapped.
  Box& place = AddBox(corner, "vipGems").At(Anchor::BottomRight, -178, 94).Sized(312, 120);
  auto& freebie = place.Owner().Add<FreeVipGemsTimer>();
  Shop::OfferFreely(freebie, "VipGems", AddBox(place, "notForSale")).Inset(14, 12, 14, 12);
  freebie.timerText->style.size = 34;
  return corner.Owner();
}

void BuildShopCard(const Shop& shop, const Label& timer) {
  Plate& card = PromoCard(shop.content, "vipClubCard", "vip_club", kGold, 400, 240);
  AddLabel(card, "title", Localised("VipClub"), OnColor(48, kGold))
      .At(Anchor::TopLeft, 150, -50)
      .Sized(260, 64);
  // This list is a fresh copy, so cutting it down leaves the panel's rows alone. If the source
  // ever had fewer than three entries, resize would pad it with blank ones.
  auto benefits = ClubBenefits();
  benefits.resize(3);
  BenefitLines(card, benefits, kGold, 66).Inset(310, 20, 22, 164);

  auto& entry = card.Owner().Add<VipClubStoreButton>();
  entry.buyButton = ClubButton(card, entry.prices).At(Anchor::BottomRight, -178, 94).Sized(312, 132);
  // The lambda refers to the panel's label and does not copy it, so the card shows what the timer
  // last wrote. That label has to live as long as this caption.
  Label& countdown =
      AddLabel(card, "discountTimer", Caption([&timer] { return timer.Text(); }), OnColor(30, kGold));
  countdown.At(Anchor::BottomLeft, 480, 94).Sized(340, 120);

  auto& handler = shop.screen.scene.AddChild("VipUiHandler").Add<VipUiHandler>();
  // Both sides of the swap have to exist by now: the price button and countdown are hidden as a
  // pair, the member corner is shown as one object.
  handler.objectsToHide = {entry.buyButton->Owner(), countdown.Owner()};
  handler.objectToShow = BuildMembersCorner(card);
  shop.screen.gui.vipUiHandler = handler;
}

}  // namespace

void BuildVipClub(const Shop& shop) {
  const MainScreen& screen = shop.screen;
  auto& discount = screen.scene.AddChild("VipOfferTimer").Add<VipOfferTimer>();
  discount.timerName = "VipOffer";
  discount.maxTimeInSec = kDiscountSeconds;
  discount.isAutoStart = true;
  // BuildPanel has to run before the shop card, as the next line dereferences the label stored
  // here.
  discount.timerText = BuildPanel(screen);
  BuildShopCard(shop, *discount.timerText);

  Button& button = SideButton(screen.rightButtons, "newOffersButton", "vip_club", "VIP", kPurple).Hidden();
  screen.gui.newOffersButton = button.OnClick(screen.gui, &GamePlayGui::ShowVipClub).Owner();
}

}  // namespace pelvaro
