/*
 * Builds the welcome card, the guides that point at parts of the HUD, and the gift buttons for the
 * lessons. BuildTutorial creates one GameTutorial and gives it references to what the builders
 * make, so layout stays here and the state stays there. Presses go to the GameTutorial, the
 * GameManager or the PermanentEarningBonus. Buttons and panels of the HUD are looked up during the
 * build, so they must exist by then.
 */
#include "scenes/tutorial/Tutorial.h"

#include "art/widgets/Guide.h"
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/progression/bonuses/BoostersUIManager.h"
#include "game/progression/bonuses/PermanentEarningBonus.h"
#include "game/progression/levels/HudScript.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/screens/GameTutorial.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// The close button is hidden, which leaves the skip button to dismiss the card. That one starts
// hidden too, and the tutorial gets its owner so that it can be shown later.
void BuildWelcome(Parent layer, GameTutorial& tutorial) {
  Popup card(layer, "welcomePanel", Localised("TutorialWelcome"));
  tutorial.welcomePanel = card.Root();
  card.Close().Hidden();
  Showcase(card.Body(), "showcase", "foreman", 400);
  // A function rather than a finished string: the name is read from the preferences when the
  // caption is evaluated, not when the card is built.
  const Caption greeting([] { return std::string(Tr("TutorialHello", Preferences::UserName.Get())); });
  AddLabel(card.Body(), "greeting", greeting, Heading(60)).Wide(80);
  Paragraph(card.Body(), "words", Localised("TutorialWelcomeText"), 150);
  Box& place = AddBox(card.Body(), "skip").Wide(140);
  Button& skip = FreeButton(place, "skipButton", Localised("TutorialGo")).Sized(520, 140).Hidden();
  SpringIn(skip.OnClick(tutorial, &GameTutorial::HideWelcomePanel), 0.4f);
  tutorial.skipButton = skip.Owner();
}

// The spotlight is placed by the box around the real hire button and carries a button of its own,
// whose press goes to the tutorial.
Object& BuildHireGuide(Parent guides, const GamePlayGui& gui, GameTutorial& tutorial) {
  Box& guide = AddBox(guides, "hireTutorial").Hidden();
  // The hand swings down to just above the banner.
  Box& spot = Spotlight(guide, *gui.employeeCount.button->Frame().ParentBox(), {40, 40});
  AddButton(spot, "hireButton").OnClick(tutorial, &GameTutorial::HireButtonClick);
  Speech(guide, Localised("TutorialHire")).At(Anchor::Bottom, 0, 720);
  return guide.Owner();
}

/// It leaves the world in plain view, and takes no presses.
Object& BuildTapGuide(Parent guides, const GameTutorial& tutorial) {
  Box& guide = AddBox(guides, "tapTapTutorial").Hidden();
  Box& speech = Speech(guide, Localised("TutorialTap")).At(Anchor::Bottom, 0, 690);
  GuideHand(guide, "guideHand").At(20, 170);
  // Captures the tutorial by reference, so the tutorial must outlive this label. With a TapCount()
  // of 3 the text is "3 / " followed by kTapsToLearn.
  const Caption count(
      [&tutorial] { return fmt::format("{} / {}", tutorial.TapCount(), GameTutorial::kTapsToLearn); });
  Plate& counter = Sticker(speech, "counter", count, kOrange).At(Anchor::TopRight, -150, -4).Sized(240, 84);
  LabelOf(counter, "tapCountText").style.size = 50;
  return guide.Owner();
}

Object& BuildLevelUpGuide(Parent guides, const GamePlayGui& gui) {
  Box& guide = AddBox(guides, "levelUpTutorial").Hidden();
  Spotlight(guide, gui.HudScriptManager->levelButton->Get<Box>(), {100, -50});
  Speech(guide, Localised("TutorialLevelUp")).At(Anchor::Top, 0, -600);
  return guide.Owner();
}

Object& BuildSuperGuide(Parent guides, const GamePlayGui& gui) {
  Box& guide = AddBox(guides, "superBonusTutorial").Hidden();
  Spotlight(guide, gui.boosterUiManager->superBulldozerButton->Get<Box>(), {-62, -20}, true);
  Speech(guide, Localised("TutorialSuper")).At(Anchor::Bottom, 0, 970);
  return guide.Owner();
}

Button& GiftButton(Parent actions, std::string name) {
  Button& button = FreeButton(actions, std::move(name), Localised("Free")).Sized(560, 150);
  LabelOf(button).WithIcon("gift");
  button.Owner().Add<Shine>();
  GuideHand(button, "guideHand").At(190, -10);
  return button;
}

void AddFreeSuperButton(const MainScreen& screen, GameTutorial& tutorial) {
  Object& popup = screen.gui.boosterUiManager->superBulldozerPanel->Owner();
  // Find goes by name and the result is dereferenced at once, so this line depends on the panel
  // having a child called videoOrVip.
  Object& videoOrVip = *popup.Find("videoOrVip");
  Button& free = GiftButton(*videoOrVip.Parent(), "superActivateFreeButton").Hidden();
  tutorial.superActivateFreeButton =
      free.OnClick(screen.economy, &GameManager::ActivateSuperBoosterFree).Owner();
  tutorial.superUsualButtons = {videoOrVip, popup.Find("closeButton")};
}

Object& BuildProfitGuide(Parent guides, PermanentEarningBonus& bonus) {
  Popup card(guides, "profitDoubleTutorial", Localised("DoubleEarnings"), kGreen);
  card.Close().Hidden();
  Sparkles(Showcase(card.Body(), "showcase", "profit_x2", 380), "sparkles", {620, 340});
  Paragraph(card.Body(), "words", Localised("TutorialProfit"));
  bonus.freePermanentTimeText = Amount(card.Body(), "freePermanentTimeText", "clock").Sized(640, 124);
  // The time text above and this press belong to the bonus, while the tutorial keeps the card's
  // root.
  GiftButton(card.Actions(), "profitFreeButton").OnClick(bonus, &PermanentEarningBonus::RewardedToUserFree);
  return card.Root();
}

}  // namespace

void BuildTutorial(const MainScreen& screen, PermanentEarningBonus& doubleEarnings) {
  auto& tutorial = screen.scene.AddChild("GameTutorial").Add<GameTutorial>();
  Box& guides = AddBox(screen.front, "tutorialGuides");
  // Behind the coins that fly to the balance.
  tutorial.guides = guides.Owner().SetSiblingIndex(0);
  tutorial.hireTutorial = BuildHireGuide(guides, screen.gui, tutorial);
  tutorial.tapTapTutorial = BuildTapGuide(guides, tutorial);
  tutorial.levelUpTutorial = BuildLevelUpGuide(guides, screen.gui);
  tutorial.superBonusTutorial = BuildSuperGuide(guides, screen.gui);
  tutorial.profitDoubleTutorial = BuildProfitGuide(guides, doubleEarnings);
  AddFreeSuperButton(screen, tutorial);
  // Added straight to the front layer and not to the guides' holder, so hiding the holder leaves
  // the welcome as it is.
  BuildWelcome(screen.front, tutorial);

  Object& overPanels = screen.overPanels.Owner();
  tutorial.overPanels = overPanels;
  // The like and rating panels are found by name below overPanels, so they must have been added
  // before this runs.
  tutorial.hideOtherPanel = {screen.gui.notEnoughPanel->Owner(), overPanels.Find("likeGamePanel"),
                             overPanels.Find("rateUsPanel")};
}

}  // namespace pelvaro
