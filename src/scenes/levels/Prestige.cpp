/*
 * Builds the prestige button with its two panels, and the content of the reset scene. Both panels
 * come from one builder, whose flag picks the title, the gem amount and the handler of the gem
 * button. They share the one side button and its pulse, and the GUI finds them by that same flag.
 */
#include "art/screens/LoadingScreen.h"
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/progression/levels/PrestigePanel.h"
#include "game/progression/levels/ResetScript.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/levels/Levels.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// With the flag the player opens the panel by choice; without it this is the panel for a completed
// city.
PrestigePanel& BuildPanel(Parent layer, bool isChoiceBased) {
  Popup card(layer, isChoiceBased ? "prestigePanel" : "cityCompletePanel",
             Localised(isChoiceBased ? "Prestige" : "CityComplete"), kTeal);
  auto& panel = card.Add<PrestigePanel>();
  panel.isChoiceBased = isChoiceBased;
  // The choice panel keeps the component's own default amount.
  if (!isChoiceBased) panel.gemsAmount = ResetScript::kGems;
  card.Close().OnClick(panel, &PrestigePanel::ClosePanel);

  Sparkles(Showcase(card.Body(), "showcase", "prestige", 380), "sparkles", {620, 340});
  Paragraph(card.Body(), "words", Localised("PrestigeText"));
  BenefitRow(card.Body(), {"bulldozer", Localised("PrestigeResets")});
  BenefitRow(card.Body(), {"gem", Localised("PrestigeKeeps")});

  // The captions of both buttons stay empty here; the panel gets the labels, so it can write the
  // amounts itself.
  Button& cost = FreeButton(card.Actions(), "costButton", "").Sized(640, 150);
  cost.OnClick(panel, &PrestigePanel::Get20PercentOff).Owner().Add<Shine>();
  panel.costButton = cost.Owner();
  panel.costText = LabelOf(cost, "costText").WithIcon("price_tag");
  Button& gems = FreeButton(card.Actions(), "gemsButton", "").Sized(640, 150);
  // Only the choice panel takes the path with gems in its name; the other resets directly.
  gems.OnClick(panel, isChoiceBased ? &PrestigePanel::ResetGameWithGems : &PrestigePanel::ResetGame);
  gems.Owner().Add<Shine>();
  panel.gemsButton = gems.Owner();
  panel.gemsText = LabelOf(gems, "gemsText").WithIcon("gem");
  return panel;
}

}  // namespace

void BuildPrestige(const MainScreen& screen) {
  Button& button =
      SideButton(screen.rightButtons, "prestigeButton", "prestige", Localised("Prestige"), kOrange);
  button.Hidden().OnClick(screen.gui, &GamePlayGui::OpenPrestigePanel);
  Component& pulse = Pulse(button, 0.14f);
  // The flag doubles as the index: false fills slot 0 with the city panel, true fills slot 1 with
  // the choice panel. Whoever reads the array must use the same order.
  for (const bool isChoiceBased : {false, true}) {
    PrestigePanel& panel = BuildPanel(screen.panels, isChoiceBased);
    panel.prestigeButton = button.Owner();
    panel.prestigeButtonPulse = pulse;
    screen.gui.prestigePanel.at(isChoiceBased) = panel;
  }
}

void BuildResetScene(Object& root) {
  // Beneath the loading panel, which shows the same picture with its words.
  LoadingBackdrop(root, "backdrop").order = 0;
  root.AddChild("ResetScript").Add<ResetScript>();
}

}  // namespace pelvaro
