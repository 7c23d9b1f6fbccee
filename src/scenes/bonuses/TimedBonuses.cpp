/*
 * Builds a popup and a round button for each of three bonuses, all from one kind of record. The
 * BoostersUIManager is made first, because the clicks of popups and buttons are bound to it. The
 * popups follow, then the InGameBooster with its buttons, and last the manager is given the
 * objects of those same buttons.
 */
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/progression/bonuses/BoostersUIManager.h"
#include "game/progression/bonuses/ButtonScript.h"
#include "game/progression/bonuses/InGameBooster.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/bonuses/Bonuses.h"
#include "scenes/offers/Offers.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// Filled by position below, so the order of the fields matters. The first three share a type, and
// swapping two of them would still compile.
struct Bonus {
  const char* buttonName;
  const char* panelName;
  /// As in "adsGoldenBoosterButton".
  const char* videoName;
  /// The key of its title; that of its words adds "Text".
  std::string title;
  Sprite icon;
  Color color;
  RewardType reward;
  // Pointers to methods let one builder wire each bonus to its own pair. Both are called on the
  // manager passed to the builders.
  void (BoostersUIManager::*open)();
  void (BoostersUIManager::*hide)();
};

/// Below the right column. All three share the place, since only one shows at a time.
ButtonScript& BuildButton(const MainScreen& screen, BoostersUIManager& popups, const Bonus& bonus) {
  Button& button = AddButton(screen.bonusBar, bonus.buttonName).At(Anchor::BottomRight, -112, 690).Sized(190);
  // Starts hidden; a click opens the popup and does not start the bonus itself.
  button.Hidden().OnClick(popups, bonus.open);
  SpringIn(button, 0.2f);
  Turn(AddImage(button, "rays", "rays").Tinted(kGold.Lighter(0.4f)).Sized(300), 40);
  // Three discs lie on top of each other: 178, 166 and 136 wide. That leaves an outline of 6
  // around the ring and 15 of the ring in sight around the coloured disc.
  AddPlate(button, "rim", {.color = kOutline, .radius = kRound, .shadow = 6}).Sized(178);
  Plate& ring = AddPlate(button, "fillAmountImage", {kGold, kRound}).Sized(166);
  ring.fillFrom = FillFrom::Clockwise;
  AddPlate(button, "disc",
           {.color = bonus.color, .radius = kRound, .sheen = 0.45f, .outline = 5, .outlineColor = kOutline})
      .Sized(136);
  Wiggle(AddImage(button, "icon", bonus.icon).At(0, 4).Sized(112), 2);
  AddLabel(button, "text", Localised("Bonus"), Outlined(34)).At(0, -92).Sized(200, 56);

  auto& script = button.Owner().Add<ButtonScript>();
  // The script gets the ring and not the disc, since the ring is the part with a clockwise fill.
  script.fillAmountImage = ring;
  return script;
}

BasePanel& BuildPopup(const MainScreen& screen, BoostersUIManager& popups, const Bonus& bonus) {
  // The card is a local handle for building. The panel returned below belongs to the scene and has
  // to outlive it.
  Popup card(screen.panels, bonus.panelName, Localised(bonus.title), bonus.color);
  card.Close().OnClick(popups, bonus.hide);
  Sparkles(Showcase(card.Body(), "showcase", bonus.icon, 400), "sparkles", {620, 340});
  Paragraph(card.Body(), "words", Localised(bonus.title + "Text"));
  // The reward comes from the same record as the title and the icon, so the popup cannot promise
  // one bonus and ask for another unless the record itself is mixed up.
  VideoOrVipButton(screen, card.Actions(), bonus.videoName, bonus.reward, Localised("Activate"))
      .place.Sized(560, 150);
  return card.Add<BasePanel>();
}

}  // namespace

void BuildTimedBonuses(const MainScreen& screen) {
  using Popups = BoostersUIManager;
  const Bonus speed{"speedBoosterButton",
                    "speedBoosterPanel",
                    "SuperBooster",
                    "SpeedBonus",
                    "bolt",
                    kPurple,
                    RewardType::SpeedBonus,
                    &Popups::openSpeedBoosterPanel,
                    &Popups::HideSpeedBoosterPanel};
  const Bonus golden{"goldenBoosterButton",
                     "GoldenBoosterPanel",
                     "GoldenBooster",
                     "GoldenBonus",
                     "golden_layers",
                     kOrange,
                     RewardType::GoldenSandBonus,
                     &Popups::openGoldenBoosterPanel,
                     &Popups::HideGoldenBoosterPanel};
  const Bonus super{"superBulldozerButton",
                    "superBulldozerPanel",
                    "SuperBulldozerBooster",
                    "SuperBonus",
                    "bulldozer_special",
                    kTeal,
                    RewardType::SuperBonus,
                    &Popups::openSuperBulldozerPanel,
                    &Popups::HideSuperBulldozerPanel};

  auto& popups = screen.scene.AddChild("boosterUiManager").Add<Popups>();
  // The game's GUI reaches the popups through this.
  screen.gui.boosterUiManager = popups;
  popups.speedBoosterPanel = BuildPopup(screen, popups, speed);
  popups.GoldenBoosterPanel = BuildPopup(screen, popups, golden);
  popups.superBulldozerPanel = BuildPopup(screen, popups, super);

  auto& buttons = screen.scene.AddChild("InGameBooster").Add<InGameBooster>();
  buttons.speedBooster = BuildButton(screen, popups, speed);
  buttons.goldenBooster = BuildButton(screen, popups, golden);
  buttons.superBooster = BuildButton(screen, popups, super);
  // These dereference the scripts set just above, so they must come after the buttons are built.
  // InGameBooster holds each button by its script, the manager by its object.
  popups.speedBoosterButton = buttons.speedBooster->Owner();
  popups.goldenBoosterButton = buttons.goldenBooster->Owner();
  popups.superBulldozerButton = buttons.superBooster->Owner();
}

}  // namespace pelvaro
