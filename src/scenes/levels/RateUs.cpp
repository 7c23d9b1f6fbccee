/*
 * Builds two popups, one asking whether the player likes the game and one asking for a rating,
 * around a single manager. The manager holds the root of each popup and receives the answers, so
 * the step from the first question to the second is left to it.
 */
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/progression/levels/RateUsManager.h"
#include "scenes/levels/Levels.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

void BuildLikeQuestion(Parent layer, RateUsManager& manager) {
  Popup card(layer, "likeGamePanel", Localised("LikeTitle"), kPink);
  manager.likeGamePanel = card.Root();
  // Closing merely hides the popup and does not reach the manager, unlike the "no" button below.
  // The root is captured by reference, and lives as long as the button inside it.
  card.Close().OnClick([&panel = card.Root()] { panel.SetActive(false); });
  Showcase(card.Body(), "showcase", "heart", 340, kPink);
  Paragraph(card.Body(), "words", Localised("LikeQuestion"));
  ColorButton(card.Actions(), "noLikeGameButton", Localised("LikeNo"), kSlate)
      .OnClick(manager, &RateUsManager::NoLikeGameButtonClick);
  FreeButton(card.Actions(), "likeGameButton", Localised("LikeYes"))
      .OnClick(manager, &RateUsManager::ClickOnLikeGamePanel);
}

void BuildRateQuestion(Parent layer, RateUsManager& manager) {
  Popup card(layer, "rateUsPanel", Localised("RateTitle"), kPink);
  manager.rateUsPanel = card.Root();
  // Closing counts as "later": it runs the same handler as that button.
  card.Close().OnClick(manager, &RateUsManager::NoRateUsButtonClick);

  Box& stars = Showcase(card.Body(), "showcase", "star", 300);
  // One pass for each side mirrors the pair of stars. For -1 the inner star stands at x -205,
  // turned by 12 degrees; for 1 it stands at 205, turned by -12. The outer ones are smaller, lower
  // and turned twice as far.
  for (const float side : {-1.0f, 1.0f}) {
    AddImage(stars, "star", "star").At(side * 205, -26).Sized(170).Owner().SetLocalAngles({0, 0, -side * 12});
    AddImage(stars, "star", "star").At(side * 348, -62).Sized(124).Owner().SetLocalAngles({0, 0, -side * 24});
  }
  Sparkles(stars, "sparkles", {700, 260});
  Paragraph(card.Body(), "words", Localised("RateQuestion"));
  ColorButton(card.Actions(), "noRateUsButton", Localised("RateLater"), kSlate)
      .OnClick(manager, &RateUsManager::NoRateUsButtonClick);
  FreeButton(card.Actions(), "rateUsButton", Localised("RateNow"))
      .OnClick(manager, &RateUsManager::ClickOnRateUsPanel);
}

}  // namespace

// Both questions go to the layer over the panels, so they can appear above an open one.
void BuildRateUs(const MainScreen& screen) {
  auto& manager = screen.scene.AddChild("RateUsManager").Add<RateUsManager>();
  BuildLikeQuestion(screen.overPanels, manager);
  BuildRateQuestion(screen.overPanels, manager);
}

}  // namespace pelvaro
