/*
 * Builds the fixed parts of the game's screen and returns references to the places where other
 * features add theirs. BuildMainScreen creates the GamePlayGui first, because the upgrade cards,
 * balance labels and not-enough panel are all handed to it as they are made. The layers come next,
 * then the contents. The gui's fields are complete only when BuildMainScreen returns.
 */
#include "scenes/game/MainScreen.h"

#include "art/widgets/Kit.h"
#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/screens/NotEnoughPanel.h"
#include "scenes/services/VideoButton.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// Height left free under the upgrade cards. The row's middle is at 164 + 276 / 2 = 302, so the
// cards span 164 to 440 from the bottom edge.
constexpr float kBannerRoom = 164;
constexpr float kCardHeight = 276;

// The two balances must not overlap: coins at -292 with width 450 reach from -517 to -67, and gems
// at 160 with width 400 from -40 to 360. The label starts empty and is later found through
// LabelOf. The green plus is a plate without a click handler of its own.
Button& BalanceButton(Parent hud, std::string name, std::string labelName, Sprite icon, float x,
                      float width) {
  Button& button = AddButton(hud, std::move(name)).At(Anchor::Top, x, -80).Sized(width, kTouchSize);
  AddPlate(button, "pill",
           {.color = kCream,
            .radius = kRound,
            .sheen = 0.5f,
            .lip = 7,
            .outline = 5,
            .outlineColor = kOutline,
            .shadow = 6})
      .Inset(30, 10, 0, 10);
  AddImage(button, "icon", std::move(icon)).At(Anchor::Left, 52, 0).Sized(108);
  AddLabel(button, std::move(labelName), "", Heading(52)).Inset(112, 16, 88, 20);
  Plate& more =
      AddPlate(button, "more", {.color = kGreen, .radius = kRound, .sheen = 0.3f, .lip = 5, .outline = 4});
  AddImage(more.At(Anchor::Right, -46, 2).Sized(66), "plus", "plus").Inset(12, 10, 12, 14);
  return button;
}

// What sets one upgrade card apart from the others.
struct UpgradeLook {
  /// As in "employeeCountButton".
  std::string name;
  // A key for Localised, not the text itself.
  const char* title;
  Sprite icon;
  Color color;
  RewardType reward;
};

// Makes one card and stores its texts and buttons in the gui's line for that upgrade. The names
// are put together from the look: "Count" gives "employeeCountButton", "employeeCountPriceText"
// and "rvCountButton".
void BuildUpgrade(Parent row, GamePlayGui& gui, UpgradeControls& line, const UpgradeLook& look) {
  const std::string prefix = "employee" + look.name;
  PlateStyle face = Card(40);
  face.outline = 6;
  face.shadow = 8;
  Plate& card = AddPlate(row, prefix, face).Sized(336, kCardHeight);
  card.Frame().blocksPointer = true;
  Plate& tile =
      AddPlate(card, "tile", {.color = look.color, .radius = 28, .sheen = 0.45f}).At(-88, 56).Sized(124);
  AddImage(tile, "icon", look.icon).Inset(4);
  AddLabel(card, "title", Localised(look.title), Heading(42)).At(68, 84).Sized(176, 60);
  line.levelText =
      AddLabel(card, prefix + "LevelText", "", Heading(34, kSoftBrown)).At(68, 30).Sized(176, 48);

  // The whole card takes the tap, but only the price sinks and turns grey.
  Button& button = AddButton(card, prefix + "Button").At(0, -66).Sized(336, kCardHeight);
  // Puts the pivot on the middle of the price plate. The button's middle is 138 above its foot and
  // the price lies 66 lower, at 72, and 72 / 276 is about 0.26.
  button.Frame().pivot.y = 0.26f;
  Plate& price = AddPlate(button, "price", Raised(kGreen, 30)).At(0, -66).Sized(302, 104);
  line.button = button;
  line.priceText =
      AddLabel(price, prefix + "PriceText", "", OnColor(48, kGreen)).WithIcon("coin").Inset(16, 8, 16, 20);

  line.rvButton = VideoButton(card, "rv" + look.name + "Button", look.reward);
  // Its middle is 44 above the card's top edge, so it sticks out over the card.
  line.rvButton->At(Anchor::Top, 0, 44).Sized(260, kTouchSize);
  LabelOf(*line.rvButton).style.size = 40;

  Plate& badge = Sticker(card, "offerBadge", fmt::format("-{}%", GameManager::kOfferDiscountPercent))
                     .At(-100, 8)
                     .Sized(124, 54)
                     .Hidden();
  badge.Owner().SetLocalAngles({0, 0, 8});
  // Both badge lists grow by one entry per card and must stay in step, so an index follows the
  // order of the BuildUpgrade calls: 0 for count, 1 for speed, 2 for earning.
  gui.offerBadges.emplace_back(badge.Owner());
  gui.offerBadgesText.emplace_back(LabelOf(badge, "offerBadgeText"));
}

void BuildUpgrades(Parent hud, GamePlayGui& gui) {
  Layout& row =
      AddRow(hud, "upgrades", 16).At(Anchor::Bottom, 0, kBannerRoom + kCardHeight / 2).Wide(kCardHeight);
  BuildUpgrade(row, gui, gui.employeeCount,
               {"Count", "UpgradeHire", "bulldozer", Rgb(0x7CC8F5), RewardType::Hiring});
  BuildUpgrade(row, gui, gui.employeeSpeed,
               {"Speed", "UpgradeSpeed", "bolt", Rgb(0xC9A8F2), RewardType::Speed});
  BuildUpgrade(row, gui, gui.employeeEarning,
               {"Earning", "UpgradeProfit", "profit", Rgb(0xFF9F8A), RewardType::Profit});
  // The buttons exist only once BuildUpgrade has filled the lines, so the clicks are attached
  // last.
  gui.employeeCount.button->OnClick(gui, &GamePlayGui::UpdateEmployeeCount);
  gui.employeeSpeed.button->OnClick(gui, &GamePlayGui::UpdateEmployeeSpeed);
  gui.employeeEarning.button->OnClick(gui, &GamePlayGui::UpdateEmployeeEarning);
}

// With the pivot on the upper edge, the -170 is measured to the column's top. The height of 1100
// equals six places of 170 with five gaps of 16.
Layout& SideColumn(Parent hud, std::string name, Anchor corner, float x) {
  Layout& column =
      AddColumn(hud, std::move(name), 16).Aligned(Anchor::Top).At(corner, x, -170).Sized(170, 1100);
  column.Frame().pivot.y = 1;
  return column;
}

// The close and shop buttons both go through the NotEnoughPanel, so it has to be added before
// either is wired.
BasePanel& BuildNotEnoughPanel(Parent layer) {
  Popup card(layer, "notEnoughPanel", Localised("NotEnoughGems"), kPurple, 860);
  auto& panel = card.Add<NotEnoughPanel>();
  card.Close().OnClick(panel, &NotEnoughPanel::ClosePanel);
  Showcase(card.Body(), "gem", "gem", 320, kPurple);
  Paragraph(card.Body(), "words", Localised("NotEnoughGemsText"));
  Button& toShop = FreeButton(card.Actions(), "toShopButton", Localised("ToTheShop")).Sized(520, 140);
  LabelOf(toShop.OnClick(panel, &NotEnoughPanel::ShopButtonClick)).WithIcon("shop");
  return panel;
}

}  // namespace

MainScreen BuildMainScreen(Object& scene, GameManager& economy) {
  auto& gui = scene.AddChild("GamePlayGui").Add<GamePlayGui>();
  Canvas& canvas = AddCanvas(scene, "mainCanvas");
  Box& hud = AddBox(canvas, "hud");
  // Initialisers run in the order written, and boxes made later lie further in front. Moving
  // panels, overPanels or front would change which one covers the others.
  const MainScreen screen{
      .scene = scene,
      .economy = economy,
      .gui = gui,
      .canvas = canvas,
      .hud = hud,
      .coinsButton = BalanceButton(hud, "coinsButton", "totalMoney", "coin", -292, 450),
      .gemsButton = BalanceButton(hud, "gemsButton", "totalGems", "gem", 160, 400),
      .levelSlot = AddBox(hud, "levelSlot").At(Anchor::Top, 0, -206).Sized(560, kTouchSize),
      .leftButtons = SideColumn(hud, "leftButtons", Anchor::TopLeft, 102),
      .rightButtons = SideColumn(hud, "rightButtons", Anchor::TopRight, -102),
      .bonusBar = AddBox(hud, "bonusesPanel"),
      .panels = AddBox(canvas, "panels"),
      .overPanels = AddBox(canvas, "overPanels"),
      .front = AddBox(canvas, "front"),
  };
  BuildUpgrades(hud, gui);
  gui.totalMoney = LabelOf(screen.coinsButton);
  gui.totalGems = LabelOf(screen.gemsButton);
  gui.bonusesPanel = screen.bonusBar.Owner();
  // It goes in the front layer so that it can also show over an open panel.
  gui.notEnoughPanel = BuildNotEnoughPanel(screen.front);
  return screen;
}

}  // namespace pelvaro
