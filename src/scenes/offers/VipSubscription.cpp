/*
 * Builds the subscription offer around one VipSubscriptionManager, which is created first and then
 * filled with references to the objects it works on. The full-screen panel holds the logo, the
 * benefits, the purchase button and the legal links; the shop section holds a card that opens this
 * panel and, next to it, a free gems tile. The card's price button asks the manager for the panel,
 * and the purchase itself starts from the panel's own button. Several objects start hidden or
 * clipped as the second half of a pair, such as the background and the button for after the
 * purchase.
 */
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/ads/BannerHandler.h"
#include "game/ads/RewardButton.h"
#include "game/offers/shop/InAppManager.h"
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/offers/Shop.h"
#include "scenes/services/VideoButton.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

constexpr Color kRoyal = Rgb(0x5B32B8);
// The pack's position counted from HandfulOfGems, which itself would be 0. It depends on the order
// of the Pack enum, so a pack inserted between the two shifts it and has to be matched by the list
// BuyGemPack looks into.
constexpr int kSubscriptionIndex =
    static_cast<int>(Pack::VipSubscription) - static_cast<int>(Pack::HandfulOfGems);

// Shared by the panel and the shop card, and both show the full list, so a new entry needs room in
// both places.
std::vector<Benefit> SubscriptionBenefits() {
  return {{"no_ads", Localised("BenefitNoAds")},
          {"profit", Localised("BenefitEarnings")},
          {"video", Localised("BenefitNoVideos")},
          {"star", Localised("BenefitLive")}};
}

// The logo is split into parts that the manager can reach one by one: leaves, shield, crown,
// ribbon and sparkles. The logo and shield boxes have no size, so they act as pivots and the
// pictures bring their own sizes.
void BuildLogo(Parent panel, VipSubscriptionManager& vip) {
  Box& logo = AddBox(panel, "vipCompleteLogo").At(0, 480).Sized(0);
  vip.vipCompleteLogo = logo.Owner();
  Turn(AddImage(logo, "rays", "rays").Tinted(kWhite.WithAlpha(0.45f)).Sized(1000));
  vip.sideLeaves = AddImage(logo, "sideLeaves", "laurel").At(0, -10).Sized(560).Owner();
  vip.upperLeave = AddImage(logo, "upperLeave", "laurel").At(0, 64).Sized(440).Owner();
  Box& shield = AddBox(logo, "vipLogo").Sized(0);
  vip.vipLogo = shield.Owner();
  AddImage(shield, "shield", "vip_shield").Sized(330);
  // The seat carries the offset above the shield, which leaves the crown at zero inside it. The
  // crown can then be moved or scaled without knowing where it sits.
  vip.crown = AddImage(AddBox(shield, "seat").At(0, 268).Sized(0), "crown", "crown").Sized(190).Owner();
  vip.ribbon = Ribbon(logo, "ribbon", Localised("VipPass"), kRed).At(0, -236).Sized(620, 124).Owner();
  vip.stareParticle = Sparkles(logo, "stareParticle", {760, 620}).Owner();
}

void BuildButtons(const Shop& shop, Parent panel, VipSubscriptionManager& vip) {
  // Each button slides in or out of this window.
  Box& window = AddBox(panel, "window").At(0, -530).Sized(1000, 260);
  // Without clipping, the button parked below the window would be visible from the start.
  window.clips = true;
  Button& subscribe = shop.PriceButton(window, Pack::VipSubscription).Sized(620, 170);
  LabelOf(subscribe).style.size = 70;
  // The capture binds to the object behind shop.packs, not to a copy, so it has to outlive the
  // button.
  subscribe.OnClick([&packs = shop.packs] { packs.BuyGemPack(kSubscriptionIndex); }).Owner().Add<Shine>();
  vip.subscribeButton = subscribe.Owner();

  // The rail sits at -250 and the button at -100 inside it, so its centre is 350 below the
  // window's centre. With a height of 170 its top edge is at -265, well under the window's lower
  // edge at -130, and it stays unseen until it is moved up.
  Button& done = FreeButton(AddBox(window, "rail").At(0, -250).Sized(0), "congratulationButton",
                            Localised("Congratulations"));
  vip.congratulationButton = done.At(0, -100)
                                 .Sized(700, 170)
                                 .OnClick(vip, &VipSubscriptionManager::HideVipSubscriptionPanel)
                                 .Owner();

  Layout& links = AddRow(panel, "links", 20).At(0, -716).Wide(kTouchSize);
  LinkButton(links, "termsButton", Localised("VipTerms"), kWhite)
      .Sized(480, kTouchSize)
      .OnClick(vip, &VipSubscriptionManager::TermAndUse);
  LinkButton(links, "privacyButton", Localised("VipPrivacy"), kWhite)
      .Sized(480, kTouchSize)
      .OnClick(vip, &VipSubscriptionManager::PrivacyPolicy);
}

// The panel starts hidden and blocks the pointer, so that taps do not reach the screen behind it
// while it is open. The manager has to exist already, as the buttons bind to its methods.
void BuildPanel(const Shop& shop, VipSubscriptionManager& vip) {
  Box& panel = AddBox(shop.screen.panels, "vipSubscriptionPanel").Hidden();
  panel.blocksPointer = true;
  FadeIn(panel);
  vip.vipSubscriptionPanel = panel.Owner().Add<BasePanel>();
  panel.Owner().Add<BannerHandler>();
  // A negative inset makes the plate reach 4 units past the panel on each side, so no gap shows at
  // the edges.
  vip.currentBg = AddPlate(panel, "currentBg", {.color = kRoyal.Darker(0.3f), .sheen = 0.3f}).Inset(-4);
  // The welcome text is a child of this background, so showing the one object brings up both.
  Plate& after = AddPlate(panel, "afterBg", {.color = kOrange, .sheen = 0.4f}).Inset(-4).Hidden();
  AddLabel(after, "welcome", Localised("VipWelcome"), OnColor(56, kOrange)).At(0, -230).Sized(900, 240);
  vip.afterBg = after.Owner();

  Layout& list = AddColumn(panel, "discriptionPanel", 12).At(0, -124).Sized(900, 540);
  for (const Benefit& benefit : SubscriptionBenefits()) BenefitRow(list, benefit, 124);
  vip.discriptionPanel = list.Owner();
  BuildLogo(panel, vip);
  BuildButtons(shop, panel, vip);
  CloseButton(panel)
      .At(Anchor::TopRight, -90, -90)
      .OnClick(vip, &VipSubscriptionManager::HideVipSubscriptionPanel);
}

// Shares the height and vertical offset of the subscription card so that the two line up. With a
// width of 268, an offset of -134 from the right puts its right edge flush with the section.
Object& BuildFreeGemsCard(Box& section) {
  Box& place = AddBox(section, "gemsCardWithAds").At(Anchor::Right, -134, -63.2f).Sized(268, 465.6f);
  const GoodsParts goods = GoodsTile(place, "freeGems", "gems_1", kBlue);
  goods.tile.Inset(0);
  goods.heading.SetText(Localised("ShopGems"));
  goods.amount.SetText(std::to_string(RewardButton::kFreeGems));
  LabelOf(VideoButton(goods.action, "freeGemsVideoButton", RewardType::FreeGems).Inset(0)).style.size = 42;
  return place.Owner();
}

void BuildShopCard(const Shop& shop, VipSubscriptionManager& vip) {
  Box& section = AddBox(shop.content, "justForYou").Wide(592);
  LabelOf(Ribbon(section, "ribbon", Localised("JustForYou"), kPink).At(0, 236).Sized(620, 104)).style.size =
      52;
  Plate& card = PromoCard(section, "justForYouButton", "vip_shield", kPurple, 465.6f, 220);
  // The section is 592 high, so its lower edge is at -296. Half the card's height is 232.8, and
  // -63.2 - 232.8 = -296, which sets the card on that edge and leaves the space above it for the
  // ribbon.
  card.At(-141, -63.2f).Sized(713, 465.6f);
  vip.gemsCardWithAds = BuildFreeGemsCard(section);
  vip.justForYouButton = card.Frame();
  AddLabel(card, "title", Localised("VipPass"), OnColor(46, kPurple))
      .At(Anchor::TopLeft, 146, -56)
      .Sized(250, 70);
  BenefitLines(card, SubscriptionBenefits(), kPurple, 66).Inset(280, 18, 20, 150);
  Button& start =
      shop.PriceButton(card, Pack::VipSubscription).At(Anchor::BottomRight, -196, 86).Sized(350, 120);
  // This button shows the price but only opens the panel; it does not buy.
  vip.startButton =
      start.OnClick(vip, &VipSubscriptionManager::GetActiveVipPanel).Owner().SetName("startButton");
  // Shares its anchor and offset with the start button, so the sticker can stand in its place;
  // just one of them is meant to be seen at a time.
  vip.activeButton = Sticker(card, "activeButton", Localised("Active"), kGreen)
                         .At(Anchor::BottomRight, -196, 86)
                         .Sized(280, 90)
                         .Hidden()
                         .Owner();
}

}  // namespace

void BuildVipSubscription(const Shop& shop) {
  auto& vip = shop.screen.scene.AddChild("VipSubscriptionManager").Add<VipSubscriptionManager>();
  shop.screen.gui.vipManager = vip;
  BuildPanel(shop, vip);
  BuildShopCard(shop, vip);
}

}  // namespace pelvaro
