/*
 * Builds the level widgets of the main screen and wires them to the two components that drive
 * them. The HUD script is created first, because the bar and the button hand their parts to it;
 * the panel comes last and is given that script. The screen's GUI receives references to the
 * script, the panel, the free badge and the button's pulse, and it answers the click on the level
 * button, while the panel answers its own buttons.
 */
#include "scenes/levels/Levels.h"

#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/progression/levels/HudScript.h"
#include "game/progression/levels/LevelUpPanel.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/offers/Offers.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// The script gets the holder as well as the fill and the text, so it can treat the bar with its
// star as one piece.
void BuildBar(Parent slot, HudScript& hud) {
  Box& holder = AddBox(slot, "levelFillBarParent");
  const BarParts bar = Bar(holder, "levelFillBar", kBlue);
  bar.track.At(20, 0).Sized(480, 68);
  bar.text.Owner().SetName("levelText");
  bar.text.style.size = 40;
  AddImage(holder, "star", "star").At(-216, 4).Sized(104);
  hud.levelFillBarParent = holder.Owner();
  hud.levelFillBar = bar.fill;
  hud.levelText = bar.text;
}

// The button starts hidden in the same slot as the bar. The badge is its child, and so shows and
// moves with it, but has a pulse of its own.
void BuildButton(const MainScreen& screen, HudScript& hud) {
  Button& button = FreeButton(screen.levelSlot, "levelButton", Localised("LevelUp")).Sized(460, kTouchSize);
  button.Hidden().OnClick(screen.gui, &GamePlayGui::LevelUpButtonClick).Owner().Add<Shine>();
  // The label keeps clear of the coins and the tag that stand over the right end, and shrinks to fit the
  // rest.
  LabelOf(button).WithIcon("star").Inset(22, 10, 100, 22);
  hud.levelButton = button.Owner();

  Box& badge = AddBox(button, "levelUpFreeBadge").At(Anchor::Right, 8, 4).Sized(120);
  AddImage(badge, "coins", "coins").At(0, 10).Sized(104);
  Plate& free = Sticker(badge, "free", Localised("Free")).At(0, -36).Sized(150, 50);
  LabelOf(free).Inset(8, 2, 8, 6).style.size = 30;
  screen.gui.levelUpFreeBadge = badge.Owner();
  Pulse(badge, 0.14f);
  screen.gui.levelButtonPulse = Pulse(button);
}

// References into widgets that the row owns, so a tile must not outlive the panel it was built in.
struct OfferTile {
  Label& amount;
  Label& words;
  Box& action;
};

// Both texts start empty. The caller fills the words or hands the labels to the panel, and puts
// its own button into the action box.
OfferTile BuildOfferTile(Parent row, std::string name, std::string amountName, Color color) {
  Plate& tile = AddPlate(row, std::move(name), Tile(color.Lighter(0.8f))).Sized(405, 330);
  return {AddLabel(tile, std::move(amountName), "", Outlined(62)).WithIcon("coins").At(0, 102).Wide(90, 16),
          AddLabel(tile, "words", "", Heading(38)).At(0, 26).Wide(56, 16),
          AddBox(tile, "action").At(0, -74).Sized(360, 126)};
}

// The two tiles differ in who writes their words: the gem tile gets its sentence here, from the
// factor, while the video tile's label goes to the panel as the value text.
void BuildOfferTiles(const MainScreen& screen, Parent body, LevelUpPanel& panel) {
  Layout& row = AddRow(body, "offers", 30).Wide(330);
  const OfferTile gems = BuildOfferTile(row, "gemOffer", "levelUpRewardX3Text", kPurple);
  panel.levelUpRewardX3Text = gems.amount;
  gems.words.SetText(Localised("GetTimesWith", LevelUpPanel::kGemFactor));
  // The price is turned into a string once, while building, so a later change of the panel's field
  // would not reach this button.
  GemButton(gems.action, "gemsLevelUpButton", std::to_string(panel.gemRequiredToGetReward))
      .Inset(0)
      .OnClick(panel, &LevelUpPanel::GiveRewardWithGems);

  const OfferTile video = BuildOfferTile(row, "videoOffer", "levelUpRewardX5Text", kBlue);
  panel.levelUpRewardX5Text = video.amount;
  panel.xValueText = video.words;
  video.words.Owner().SetName("xValueText");
  const VideoOrVip buttons =
      VideoOrVipButton(screen, video.action, "LevelUp", RewardType::LevelUpX5Bonus, Localised("Video"));
  buttons.place.Inset(0);
  LabelOf(buttons.vipButton).SetText("VIP");
}

LevelUpPanel& BuildPanel(const MainScreen& screen) {
  Popup card(screen.panels, "levelUpPanel", Localised("LevelUp"));
  auto& panel = card.Add<LevelUpPanel>();
  panel.closeButton = card.Close().OnClick(panel, &LevelUpPanel::ClosePanel).Owner();

  Box& showcase = Showcase(card.Body(), "showcase", "star", 380);
  // The caption is a function of the current level and not a fixed string: at level 4 it gives
  // "5".
  const Caption nextLevel([] { return std::to_string(HudScript::CurrentLevel.Get() + 1); });
  // The label sits on the star itself, so the showcase must have a child named "picture"; the
  // result of the search is used unchecked.
  AddLabel(*showcase.Owner().Find("picture"), "nextLevelText", nextLevel, Outlined(110))
      .At(0, -10)
      .Sized(170, 130);
  Sparkles(showcase, "sparkles", {620, 320});
  panel.levelUpRewardText = CoinAmount(card.Body(), "levelUpRewardText");
  BuildOfferTiles(screen, card.Body(), panel);

  // The place is kept, so that the card does not jump when the button comes.
  Box& place = AddBox(card.Body(), "plainClaim").Wide(130);
  // Claiming goes through the same handler as the close button, so a change to ClosePanel affects
  // both ways out.
  Button& claim = FreeButton(place, "btnCloseLevelUp", Localised("Claim")).Sized(480, 130);
  panel.btnCloseLevelUp = claim.OnClick(panel, &LevelUpPanel::ClosePanel).Owner();
  return panel;
}

}  // namespace

void BuildLevels(const MainScreen& screen) {
  auto& hud = screen.scene.AddChild("HudScriptManager").Add<HudScript>();
  screen.gui.HudScriptManager = hud;
  BuildBar(screen.levelSlot, hud);
  BuildButton(screen, hud);
  LevelUpPanel& panel = BuildPanel(screen);
  panel.hudScript = hud;
  screen.gui.levelUpPanel = panel;
}

}  // namespace pelvaro
