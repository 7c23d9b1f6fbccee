/*
 * Builds the shop's panel, the helpers that its sections share, and the sections for removing ads
 * and for gems. BuildShopPanel runs first and returns a Shop, a bundle of references through which
 * the other builders add rows to one scrolling column. Price labels are collected in
 * InAppManager's list as the buttons are made, so prices are to be refreshed after the last
 * section. A component on the column then resizes the shelves so that the rows fit its height.
 */
#include "scenes/offers/Shop.h"

#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/ads/BannerHandler.h"
#include "game/offers/shop/InAppManager.h"
#include "game/offers/shop/ShopHeights.h"
#include "game/offers/shop/ShopManager.h"
#include "game/offers/shop/ShopPanel.h"
#include "game/offers/vip/VipFreebie.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// Used both between the rows of the column and between the tiles of a shelf.
constexpr float kGap = 14;
constexpr float kWidth = 1060;
/// The balances stay in view above the shop. The banner is put away while the shop is open, so the shop
/// reaches down to the bottom edge.
constexpr float kTopMargin = 232;
constexpr float kBottomMargin = 16;

// Ties Shop::Shelf to ShelfStretcher: a row with any other name keeps its height.
constexpr const char* kShelf = "shelf";

/// Keeps the rows of a column exactly as tall as its box. The shelves share what is over or lacking, since
/// their pictures grow and shrink with them.
class ShelfStretcher : public Component {
  // Compares the column's height with what its rows need and spreads the difference evenly. If the
  // box is 100 taller than its contents and holds five shelves, each grows by 20; if it is 100
  // shorter, each shrinks by 20.
  void OnLateFrame() override {
    const auto& column = Owner().Get<Layout>();
    const Vec2 size = column.Frame().Size();
    const float slack = size.y - column.ContentSize(size).y;
    // Leaves differences under half a unit alone, so rounding doesn't cause a new resize on every
    // frame.
    if (std::abs(slack) < 0.5f) return;
    auto shelves = PlaceChildren(column.Frame(), size);
    std::erase_if(shelves, [](const Placement& row) { return row.box->Owner().Name() != kShelf; });
    // If the column has no shelves, this value goes unused, because the loop below has nothing to
    // visit.
    const Vec2 share{0, slack / static_cast<float>(shelves.size())};
    // Adds to the shelf's current size rather than its original one, so corrections build up from
    // frame to frame as the column changes height.
    for (const Placement& shelf : shelves) shelf.box->SetSize(shelf.box->OwnSize() + share);
  }
};

Object& BuildAdsRemovedPanel(const Shop& shop) {
  Popup card(shop.screen.overPanels, "removeAdsPanel", Localised("AdsRemoved"), kGreen, 860);
  card.Add<BannerHandler>();
  Showcase(card.Body(), "showcase", "no_ads", 320);
  Paragraph(card.Body(), "words", Localised("AdsRemovedText"), 150);
  card.Close().OnClick(shop.panel, &ShopPanel::HideRemoveAdsPanel);
  FreeButton(card.Actions(), "okButton", Localised("Ok")).OnClick(shop.panel, &ShopPanel::HideRemoveAdsPanel);
  return card.Root();
}

// Asks before the purchase. The ShopManager goes on InAppManager's object and is returned, because
// the row in the shop needs it to open this popup.
ShopManager& BuildRemoveAdsQuestion(const Shop& shop) {
  Popup card(shop.screen.overPanels, "removeAdsConformationPanel", Localised("ShopRemoveAds"), kRed, 860);
  card.Add<BannerHandler>();
  auto& manager = shop.packs.Owner().Add<ShopManager>();
  manager.removeAdsConformationPanel = card.Root();
  card.Close().OnClick(manager, &ShopManager::HideConformPanel);
  Showcase(card.Body(), "showcase", "no_ads", 320);
  Paragraph(card.Body(), "words", Localised("ShopRemoveAdsQuestion"), 150);
  // This button starts the purchase, while the one in the shop's row only opens the question.
  shop.PriceButton(card.Actions(), Pack::RemoveAds).OnClick(shop.packs, &InAppManager::BuyRemoveAds);
  return manager;
}

}  // namespace

// Returns the heading's box so that a caller can keep it as a place in the shop, as is done for
// gemLocation and coinLocation.
Box& Shop::Heading(const char* key, Color color) const {
  Box& heading = AddBox(content, "heading").Wide(130);
  Ribbon(heading, "ribbon", Localised(key), color).At(0, 2).Sized(620, 104);
  LabelOf(heading).style.size = 52;
  return heading;
}

Layout& Shop::Shelf(float height) const { return AddRow(content, kShelf, kGap).Wide(height); }

Button& Shop::PriceButton(Parent parent, Pack pack) const {
  Button& button = FreeButton(parent, InfoOf(pack).key, "");
  // Every button made here joins the list of prices, so a caller only has to attach a click
  // handler.
  packs.inAppPriceText.push_back({LabelOf(button), pack});
  return button;
}

Plate& Shop::OfferFreely(VipFreebie& freebie, const std::string& name, const Component& gemButton) {
  freebie.timerName = name;
  freebie.gemButton = gemButton.Owner();
  // The free button becomes a sibling of the gem button and fills the same parent, which must
  // therefore exist. It starts hidden, so the gem button shows first. For "InstantCash" it is
  // named "freeInstantCashButton".
  freebie.freeButton =
      VipButton(*gemButton.Owner().Parent(), "free" + name + "Button", Localised("Free")).Inset(0).Hidden();
  freebie.freeButton->Owner().Add<Shine>();
  Plate& tag = AddPlate(freebie.Owner(), "wait", {kNight, 22}).At(Anchor::Top, 0, 2).Wide(44).Hidden();
  // Needs the theme:: prefix, because a plain Heading inside this class means Shop::Heading.
  freebie.timerText = tag.Owner().Add<Label>("", theme::Heading(28, kWhite));
  freebie.timerText->margin = {8, 2};
  return tag;
}

Shop BuildShopPanel(const MainScreen& screen) {
  auto& packs = screen.scene.AddChild("InAppManager").Add<InAppManager>();
  Box& root = AddBox(screen.panels, "shopPanel").Hidden();
  auto& panel = root.Owner().Add<ShopPanel>();
  root.Owner().Add<BannerHandler>();
  panel.bg = Dimmer(root).Inset(-4, 146, -4, -4);
  panel.bg->Owner().Get<Plate>().style.softness = 24;
  root.blocksPointer = true;

  Plate& sheet = AddPlate(root, "innerShopPanel", Card()).Inset(0, kTopMargin, 0, kBottomMargin);
  // The width stops following the parent and stays at 1060, while the height still stretches with
  // the screen between the two margins.
  sheet.Frame().SetFollowsParent(false, true);
  sheet.Frame().SetSize({kWidth, sheet.Frame().OwnSize().y});
  panel.innerShopPanel = sheet.Owner();
  // Read only after the sheet has been placed and sized, as both ends of the slide derive from it.
  // The outer position lies 2400 below the final one.
  panel.endingPosition = sheet.Owner().LocalPosition();
  panel.outerPosition = panel.endingPosition - Vec3{0, 2400, 0};

  ScrollView& scroll = AddScrollView(sheet, "shopScroll", kGap).Inset(32, 62, 32, 24);
  // The content starts at the height for a shop without offers. The stretcher added next fits the
  // shelves to whatever height it has later.
  Layout& content = scroll.Content().Padded(0, 20).Wide(shop_height::kNoOffer);
  content.Owner().Add<ShelfStretcher>();
  panel.scrollRect = scroll;
  Ribbon(sheet, "ribbon", Localised("Shop"), kBlue).At(Anchor::Top, 0, -4).Sized(560, 130);
  CloseButton(sheet).At(Anchor::TopRight, -56, -10).OnClick(panel, &ShopPanel::OuterExecution);

  GamePlayGui& gui = screen.gui;
  gui.shopPanel = panel;
  gui.setShopAnchor = content.Frame();
  screen.coinsButton.OnClick(gui, &GamePlayGui::StoreCoinButtonClick);
  screen.gemsButton.OnClick(gui, &GamePlayGui::StoreGemsButtonClick);
  SideButton(screen.leftButtons, "storeButton", "shop", Localised("Shop"), kBlue)
      .OnClick(gui, &GamePlayGui::StoreButtonClick);
  // Holds references only, so the screen passed in must outlive the Shop.
  return {screen, packs, panel, content};
}

// The question popup comes first, since the row's button needs the ShopManager that it creates.
void BuildRemoveAds(const Shop& shop) {
  ShopManager& manager = BuildRemoveAdsQuestion(shop);
  shop.screen.gui.shopManage = manager;
  shop.panel.removeAdsPanel = BuildAdsRemovedPanel(shop);

  const RowParts row = ListRow(shop.content, "removeAds", "no_ads", Localised("ShopRemoveAds"),
                               Localised("ShopRemoveAdsText"));
  Button& button = shop.PriceButton(row.action, Pack::RemoveAds).Inset(0);
  // Renamed because the question popup has a price button for the same pack, and both would
  // otherwise carry its name.
  button.OnClick(manager, &ShopManager::openConformationPanel).Owner().SetName("removeAdsButton");
  // Despite the field's name, this is the whole button, not just its label. It shares the row's
  // action box with the "Active" label that goes to activeText.
  shop.panel.priceText = button.Owner();
  shop.panel.activeText =
      AddLabel(row.action, "activeText", Localised("Active"), Heading(42, kGreen.Darker(0.2f))).Owner();
}

void BuildGemShelves(const Shop& shop) {
  constexpr int kPacks = 6, kToAShelf = 3;
  shop.panel.gemLocation = shop.Heading("ShopGems", kPurple);
  Ref<Layout> shelf;
  for (int i = 0; i < kPacks; ++i) {
    if (i % kToAShelf == 0) shelf = shop.Shelf(390);
    // Relies on six gem packs in a row in the enum, starting at HandfulOfGems. For i = 4 that is
    // the fifth pack, with the picture "gems_5", the title "GemPack5" and a call to BuyGemPack(4).
    const Pack pack = static_cast<Pack>(static_cast<int>(Pack::HandfulOfGems) + i);
    const GoodsParts goods = GoodsTile(*shelf, "gemPack", fmt::format("gems_{}", i + 1), kPurple);
    goods.heading.SetText(Localised(fmt::format("GemPack{}", i + 1)));
    goods.amount.SetText(std::to_string(InfoOf(pack).gems));
    shop.PriceButton(goods.action, pack).Inset(0).OnClick([&packs = shop.packs, i] { packs.BuyGemPack(i); });
  }
}

}  // namespace pelvaro
