#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// The testers' panel, which is its object's first child. It takes itself away from all but debug builds.
class CheatCanvas : public engine::Component {
 public:
  void OpenCheatWindow() { _cheatPanel->SetActive(true); }
  void CloseCheatWindow() { _cheatPanel->SetActive(false); }
  void GiveCheatCoins();
  void GiveCheatGems();
  void EnableMaxDebugger();
  /// Clears the screen for a picture of the world, or brings it all back.
  void HideUi();

  /// These only turn invisible, and still take taps.
  std::vector<engine::Ref<engine::Object>> hideUiButtons;
  std::vector<engine::Ref<engine::Object>> hideUiObjects;

 private:
  void OnCreate() override { _cheatPanel = Owner().Child(0); }
  void OnStart() override;

  engine::Ref<engine::Object> _cheatPanel;
  bool _isHidden = false;
};

}  // namespace pelvaro
