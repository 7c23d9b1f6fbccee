/*
 * Fills the shop's time warp and booster shelves and builds the popups, the guide and the timer
 * strip that go with them. BuildBoosterShelves creates one BoosterManager, and the builders that
 * receive it hand their widgets to its fields and send clicks back to its handlers. Slots are
 * found by index, so the order in which tiles are appended is the link between a button and its
 * slot. The guide alone is wired to GamePlayGui instead. The shop panel has to exist first,
 * because the shelves go into its content and the manager takes over its scroll view.
 */
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/offers/shop/ShopPanel.h"
#include "game/offers/vip/VipFreebie.h"
#include "game/progression/boosters/BoosterManager.h"
#include "game/progression/boosters/RewardPanel.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/offers/Shop.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

struct TimeWarp {
  int minutes;
  int gems;
  const char* picture;
};
// The position in this table is the slot index that On_Time_Warp_ButtonClick receives, so
// reordering entries also moves the free offer, which goes by position.
constexpr TimeWarp kTimeWarps[] = {
    {10, 30, "time_warp_1"}, {30, 80, "time_warp_2"}, {120, 250, "time_warp_3"}};

/// What a slot holds until the tunables are read.
struct BoosterOffer {
  BoosterManager::Booster booster;
  int gems;
  Color color;
};
constexpr BoosterOffer kBoosters[] = {{{2, 2}, 20, kGreen},  {{2, 5}, 50, kGreen},    {{3, 15}, 150, kBlue},
                                      {{3, 60}, 500, kBlue}, {{4, 30}, 500, kOrange}, {{5, 30}, 1000, kRed}};

// Has to run before BuildBoosters, as both append to shopBoosterButtons and the warps take its
// first three places.
void BuildTimeWarps(const Shop& shop, BoosterManager& manager) {
  shop.panel.coinLocation = shop.Heading("ShopTimeWarp", kGold);
  Layout& shelf = shop.Shelf(410);
  for (int i = 0; const TimeWarp& warp : kTimeWarps) {
    const GoodsParts goods = GoodsTile(shelf, "timeWarp", warp.picture, kGold);
    goods.heading.SetText(Localised("TimeWarpMinutes", warp.minutes));
    Button& button = GemButton(goods.action, fmt::format("timeWarpButton{}", i)).Inset(0);
    // Captures i by value, so the increment at the end of the pass doesn't change which slot this
    // button reports.
    button.OnClick([&manager, i] { manager.On_Time_Warp_ButtonClick(i); });
    manager.timeWarpSlots.push_back({warp.minutes, warp.gems, LabelOf(button), goods.amount});
    manager.shopBoosterButtons.emplace_back(button);
    // Compares the old value and then counts up on every pass. The free offer therefore lands on
    // the second tile, the one with 30 minutes for 80 gems.
    if (i++ == 1) Shop::OfferFreely(goods.tile.Owner().Add<FreeInstantCashTimer>(), "InstantCash", button);
  }
}

void BuildBoosters(const Shop& shop, BoosterManager& manager) {
  shop.Heading("ShopBoosters", kTeal);
  Ref<Layout> shelf;
  for (int i = 0; const BoosterOffer& offer : kBoosters) {
    // Starts a new row at i = 0 and i = 3, so the six offers fill two shelves of three.
    if (i % 3 == 0) shelf = shop.Shelf(380);
    const GoodsParts goods = GoodsTile(*shelf, "booster", "", kTeal);
    // The factor is read from the slot whenever the caption is evaluated, not copied from the
    // table, so it follows a slot that changes later. The slot for this i is appended further down
    // in the same pass.
    goods.heading.SetText(
        Caption([&manager, i] { return Tr("BoosterRuns", manager.boosterSlots[i].booster.factor); }));
    Button& button = GemButton(goods.action, fmt::format("boosterButton{}", i)).Inset(0);
    button.OnClick([&manager, i] { manager.OnBoosterButtonClick(i); });
    manager.boosterSlots.push_back(
        {offer.booster, offer.gems, offer.color, LabelOf(button), goods.amount, goods.picture});

    Object& tile = goods.tile.Owner();
    // Each free timer sits on the tile whose index equals its own kSlot. Reordering kBoosters
    // would put it on another offer.
    if (i == FreeX3BoosterTimer::kSlot)
      Shop::OfferFreely(tile.Add<FreeX3BoosterTimer>(), "X3Booster", button);
    if (i == FreeX5BoosterTimer::kSlot)
      Shop::OfferFreely(tile.Add<FreeX5BoosterTimer>(), "X5Booster", button);
    // The first booster's button stays out of shopBoosterButtons and gets the guide hand instead.
    // After the three warps, booster 1 is at index 3 of that list and booster i at i + 2.
    if (i++ > 0) {
      manager.shopBoosterButtons.emplace_back(button);
    } else {
      Box& hand = GuideHand(goods.action, "guideBoosterHand").At(90, -10).Hidden();
      hand.floats = true;
      manager.guideBoosterHand = hand.Owner();
    }
  }
}

void BuildStrip(const MainScreen& screen, BoosterManager& manager) {
  // The strip rests above the screen and slides down to below the level bar.
  Box& rail = AddBox(screen.hud, "boosterRail").At(Anchor::Top, 0, -192).Sized(0);
  Plate& strip = AddPlate(rail, "timerPanel", Smoke()).At(0, 250).Sized(480, 76);
  manager.timerPanel = strip.Owner();
  manager.headerIconImage =
      AddImage(strip, "headerIconImage", "booster_x2").At(Anchor::Left, 30, 4).Sized(96);
  manager.multiplierBoosterText =
      AddLabel(strip, "multiplierBoosterText", "", Outlined(46, kGold)).At(-104, 0).Sized(104, 60);
  manager.timerText = AddLabel(strip, "boosterTimerText", "", Heading(38, kWhite)).At(84, 0).Sized(270, 60);
}

void BuildBoosterPanel(const MainScreen& screen, BoosterManager& manager) {
  Popup card(screen.overPanels, "boosterPanel", Localised("BoosterActive"), kTeal, 860);
  manager.boosterPanel = card.Root();
  // The image is looked up by the child name "picture" and used without a check, so the showcase
  // must keep a child of that name.
  manager.iconImage =
      Showcase(card.Body(), "showcase", "booster_x2", 340, kTeal).Owner().Find("picture")->Get<Image>();
  manager.boosterFactorText = AddLabel(card.Body(), "boosterFactorText", "", Outlined(72)).Wide(90);
  card.Add<RewardPanel>().timerText = TimerTag(card.Body(), "remaining").Sized(400, 76);
  card.Close().OnClick(manager, &BoosterManager::HideBoosterPanel);
  FreeButton(card.Actions(), "okButton", Localised("Ok")).OnClick(manager, &BoosterManager::HideBoosterPanel);
}

// The close button and the collect button run the same handler, so dismissing this card does the
// same as collecting.
void BuildTimeRewardPanel(const MainScreen& screen, BoosterManager& manager) {
  Popup card(screen.overPanels, "timeRewardPanel", Localised("ShopTimeWarp"), kGold, 860);
  manager.timeRewardPanel = card.Root();
  Showcase(card.Body(), "showcase", "time_warp_3", 340);
  manager.timeTextAmount = CoinAmount(card.Body(), "timeTextAmount");
  card.Close().OnClick(manager, &BoosterManager::OnTimeWarpCollectButtonClick);
  FreeButton(card.Actions(), "collectTimeWarpButton", Localised("Collect"))
      .OnClick(manager, &BoosterManager::OnTimeWarpCollectButtonClick);
}

void BuildGuide(const MainScreen& screen) {
  Popup card(screen.overPanels, "gemBoosterGuidePanel", Localised("ShopBoosters"), kTeal, 860);
  screen.gui.gemBoosterGuidePanel = card.Root();
  // With the close button hidden, the button to the shop is the one control this card shows.
  card.Close().Hidden();
  Showcase(card.Body(), "showcase", "booster_x2", 320, kTeal);
  Paragraph(card.Body(), "words", Localised("BoosterGuide"), 150);
  Button& go = FreeButton(card.Actions(), "gemBoosterGuideButton", Localised("ToTheShop")).Sized(520, 140);
  // OnClick hands back the button, so the hand becomes its child and moves with it.
  GuideHand(go.OnClick(screen.gui, &GamePlayGui::StoreGemsGuideButtonClick), "guideHand").At(210, -20);
}

}  // namespace

void BuildBoosterShelves(const Shop& shop) {
  auto& manager = shop.screen.scene.AddChild("BoosterManager").Add<BoosterManager>();
  manager.boosterIcon = {"booster_x2", "booster_x3", "booster_x4", "booster_x5"};
  manager.dailyRewardBoosters = {{5, 15}, {3, 30}};
  // Copied from the panel, which BuildShopPanel has already filled in.
  manager.shopScroll = shop.panel.scrollRect;
  BuildTimeWarps(shop, manager);
  BuildBoosters(shop, manager);
  BuildStrip(shop.screen, manager);
  BuildBoosterPanel(shop.screen, manager);
  BuildTimeRewardPanel(shop.screen, manager);
  BuildGuide(shop.screen);
}

}  // namespace pelvaro
