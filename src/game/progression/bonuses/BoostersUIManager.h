/*
 * Gives each of three bonuses an open and a hide method that pass its own popup and button to two
 * shared static helpers.
 */
#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

// A forward declaration is enough, since the refs are only held and passed on here.
class BasePanel;

/// Opens and closes the popups behind the three bonus buttons. The economy pays the bonuses.
class BoostersUIManager : public engine::Component {
 public:
  void openSpeedBoosterPanel() { Open(*speedBoosterPanel, *speedBoosterButton); }
  void openGoldenBoosterPanel() { Open(*GoldenBoosterPanel, *goldenBoosterButton); }
  void openSuperBulldozerPanel();
  void HideSpeedBoosterPanel() { Hide(*speedBoosterPanel); }
  void HideGoldenBoosterPanel() { Hide(*GoldenBoosterPanel); }
  void HideSuperBulldozerPanel() { Hide(*superBulldozerPanel); }

  // The open and hide methods dereference these refs unchecked, so they must be set beforehand.
  engine::Ref<BasePanel> speedBoosterPanel;
  engine::Ref<BasePanel> GoldenBoosterPanel;
  engine::Ref<BasePanel> superBulldozerPanel;
  engine::Ref<engine::Object> speedBoosterButton;
  engine::Ref<engine::Object> goldenBoosterButton;
  engine::Ref<engine::Object> superBulldozerButton;

 private:
  static void Open(BasePanel& panel, engine::Object& button);
  static void Hide(BasePanel& panel);
};

}  // namespace pelvaro
