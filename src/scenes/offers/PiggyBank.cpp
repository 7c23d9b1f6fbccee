/*
 * Builds the piggy bank's manager, its main popup, the popup for a full bank and the side button
 * that opens it. Each popup carries a component whose fields receive the labels and buttons, and
 * GamePlayGui gets references to both popups and to the side button. Most amounts and prices start
 * out empty here, with their labels handed to those components. Unlike the shop sections, this
 * needs only the main screen, so its prices are not registered with InAppManager.
 */
#include "game/offers/piggy/PiggyBank.h"

#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/offers/piggy/PiggyBankCompletedOffer.h"
#include "game/offers/piggy/PiggyBankManager.h"
#include "game/offers/piggy/PiggyBankTimer.h"
#include "game/offers/piggy/PiggyButton.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/offers/Shop.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// Adds a MyCustomButton beside the Button on the same object, since the panels' fields hold that
// type. Each call adds another component, so call it once for a button.
MyCustomButton& Custom(Button& button) { return button.Owner().Add<MyCustomButton>(); }

void BuildGauge(Parent body, PiggyBank& panel) {
  Box& gauge = AddBox(body, "gauge").Wide(130);
  panel.fillBar = SliderBar(gauge, "fillBar", kPurple, false).At(0, 26).Sized(760, 70);
  // A child of the bar itself, placed without an offset, so it lines up with the "half" label at x
  // = 0.
  AddPlate(*panel.fillBar, "halfMark", {kWhite, 4}).Sized(8, 44);
  const TextStyle mark = Heading(36, kSoftBrown);
  AddLabel(gauge, "empty", "0", mark).At(-356, -34).Sized(120, 48);
  // Works out half the capacity when the caption is evaluated, so it follows the manager's value.
  // The division drops a remainder: a capacity of 2501 would show 1250.
  AddLabel(gauge, "half", Caption([] { return std::to_string(PiggyBankManager::MAXPiggyBankGems() / 2); }),
           mark)
      .At(0, -34)
      .Sized(120, 48);
  panel.maxPiggyGemsText = AddLabel(gauge, "maxPiggyGemsText", "", mark).At(346, -34).Sized(120, 48);
}

// The whole plate is the button, so a tap anywhere on the text hides it. It hangs at a fixed place
// on the card rather than in the body, and so takes no row among the contents.
void BuildInfo(Popup& card, PiggyBank& panel) {
  auto& info = AddPlate(card.Card(), "infoPanel", Card(40)).At(0, -120).Sized(840, 480).Owner().Add<Button>();
  info.OnClick(panel, &PiggyBank::HideInfo);
  AddLabel(info, "words", Localised("PiggyInfo"), Prose(42)).Inset(50, 30, 50, 44);
  panel.infoPanel = info.Owner();
}

void BuildPanel(const MainScreen& screen) {
  Popup card(screen.panels, "piggyBankPanel", Localised("PiggyBank"), kPink);
  auto& panel = card.Add<PiggyBank>();
  screen.gui.piggyBankPanel = panel;
  // The close, info and buy buttons get no click handler here. The panel receives them as
  // references, so what they do is up to PiggyBank.
  panel.backButton = Custom(card.Close());

  Box& showcase = Showcase(card.Body(), "showcase", "piggy", 380, kPink);
  panel.levelText = LabelOf(
      Sticker(showcase, "level", "", kPink).At(Anchor::TopLeft, 110, -50).Sized(230, 68), "levelText");
  panel.halfPiggyGemsText = AddLabel(showcase, "halfPiggyGemsText", "", Heading(38))
                                .WithIcon("gem")
                                .At(Anchor::TopLeft, 110, -120)
                                .Sized(230, 60);
  panel.infoButton =
      Custom(RoundButton(showcase, "infoButton", "info", kBlue).At(Anchor::TopRight, -60, -70));
  panel.currentPiggyGemsText = GemAmount(card.Body(), "currentPiggyGemsText");
  BuildGauge(card.Body(), panel);
  Paragraph(card.Body(), "words", Localised("PiggyText"));
  // The button is named after the pack's key, and its label, still empty, goes to the panel as
  // priceText.
  Button& buy = FreeButton(card.Actions(), InfoOf(Pack::PiggyBank).key, "").Sized(600, 150);
  panel.priceText = LabelOf(buy, "priceText");
  panel.buyButton = Custom(buy);
  BuildInfo(card, panel);
}

// Offers two ways to buy: the plain contents on the left and the extended ones on the right, under
// one shared timer.
void BuildFullPanel(const MainScreen& screen) {
  Popup card(screen.panels, "piggyBankCompletedPanel", Localised("PiggyFull"), kPink);
  auto& panel = card.Add<PiggyBankCompletedOffer>();
  screen.gui.piggyBankCompletedPanel = panel;
  panel.backButton = Custom(card.Close());
  Sparkles(Showcase(card.Body(), "showcase", "piggy", 320, kPink), "sparkles", {520, 300});
  panel.piggyBankTimer = card.Add<PiggyBankTimer>();
  panel.piggyBankTimer->timerText = TimerTag(card.Body(), "timerText").Sized(700, 76);

  Layout& choices = AddRow(card.Body(), "choices", 30).Wide(470);
  const GoodsParts plain = GoodsTile(choices, "plain", "gems_3", kPurple);
  const GoodsParts extended = GoodsTile(choices, "extended", "gems_4", kGold);
  // A row of two tiles instead of the shop's three, so both are set to a width of 400. With the
  // gap of 30 they take up 830.
  for (const GoodsParts* goods : {&plain, &extended}) goods->tile.Frame().SetSize({400, 0});
  plain.heading.SetText(Localised("PiggyBank"));
  extended.heading.SetText(Localised("PiggyBonus", PiggyBankManager::AdditionOnLevelUp));
  // Both tiles come from GoodsTile with the same inner names, so the amounts are renamed to tell
  // them apart.
  plain.amount.Owner().SetName("gemsText");
  extended.amount.Owner().SetName("upgradeGemsText");
  panel.gemsText = plain.amount.WithIcon("gem");
  panel.upgradeGemsText = extended.amount.WithIcon("gem");

  // The plain choice uses the same pack as the main popup. The extended one has a pack of its own,
  // and therefore a different name and price.
  Button& simple = FreeButton(plain.action, InfoOf(Pack::PiggyBank).key, "").Inset(0);
  Button& upgrade = FreeButton(extended.action, InfoOf(Pack::PiggyBankCompleted).key, "").Inset(0);
  upgrade.Owner().Add<Shine>();
  panel.priceText = LabelOf(simple, "priceText");
  panel.upgradePriceText = LabelOf(upgrade, "upgradePriceText");
  panel.simplePriceButton = Custom(simple);
  panel.upgradePriceButton = Custom(upgrade);
}

}  // namespace

void BuildPiggyBank(const MainScreen& screen) {
  screen.scene.AddChild("PiggyBankManager").Add<PiggyBankManager>();
  BuildPanel(screen);
  BuildFullPanel(screen);

  // Starts hidden, and nothing in this function shows it; GamePlayGui gets the object below.
  Button& button = SideButton(screen.rightButtons, "piggyBank", "piggy", "", kTeal).Hidden();
  screen.gui.piggyBank = button.OnClick(screen.gui, &GamePlayGui::ShowPiggyBankPanel).Owner();
  auto& labels = button.Owner().Add<PiggyBankButtonUi>();
  labels.gemsText = LabelOf(button, "piggyBankTotalCoins");
  Plate& level = Sticker(button, "level", "", kPink).At(Anchor::TopLeft, 22, -10).Sized(104, 46);
  labels.piggyBankLevelText = LabelOf(level, "piggyBankLevelText");
  // The level sticker is only 104 by 46, so its text is set to the smallest size that Label names.
  labels.piggyBankLevelText->style.size = Label::kSmallestSize;
}

}  // namespace pelvaro
