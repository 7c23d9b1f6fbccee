#pragma once

#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

class IngameFormation;

/// Pauses and resumes a match, and works its buttons. It never goes away leaving the game paused.
class PauseManager : public SoccerScreen {
 public:
  void PauseGame();
  void UnPauseGame();
  bool IsPaused() const { return _isPaused; }

  engine::Ref<engine::Object> pausePlane;
  engine::Ref<IngameFormation> formationPlane;
  /// False when the match is a guest in another scene, which the R key must not reload.
  bool ownsScene = true;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTap(engine::Object& button) override;

 private:
  void Toggle();
  void Restart();
  void LeaveMatchFor(std::string_view scene);
  void OpenFormationPicker(int player);
  void HidePlanes();

  bool _isPaused = false;
  float _savedTimeScale = 1;
};

}  // namespace pelvaro
