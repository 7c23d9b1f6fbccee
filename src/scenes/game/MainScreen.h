#pragma once

#include "engine/ui/Ui.h"

namespace pelvaro {

class GameManager;
class GamePlayGui;

/// The game scene's screen, with the places where each feature puts its buttons and panels.
/// The layers are listed from the back to the front.
struct MainScreen {
  engine::Object& scene;
  GameManager& economy;
  GamePlayGui& gui;
  engine::Canvas& canvas;

  /// Everything that stands on the world. Its top 140 units hold the balances and, at the right, have room
  /// for one round button; the upgrades and their videos take its bottom 560.
  engine::Box& hud;
  engine::Button& coinsButton;
  engine::Button& gemsButton;
  /// Below the balances, 560 by 110.
  engine::Box& levelSlot;
  /// Columns for `SideButton`s, six at most in each, filled from the top.
  engine::Layout& leftButtons;
  engine::Layout& rightButtons;
  /// As large as the screen, and hidden while a panel is open.
  engine::Box& bonusBar;

  /// For the panels of the stack.
  engine::Box& panels;
  /// For what may open over one of those.
  engine::Box& overPanels;
  /// For guides, banners and effects, which show over all panels.
  engine::Box& front;
};

/// The balances, the three upgrade buttons and the not-enough panel.
MainScreen BuildMainScreen(engine::Object& scene, GameManager& economy);

}  // namespace pelvaro
