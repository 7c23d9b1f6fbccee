#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/soccer/PictureSlot.h"
#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

/// The setup of a match: teams, formations, length and pitch. It cannot start with anything that is locked.
class ConfigController : public SoccerScreen {
 public:
  /// What one side chooses with, and what it has chosen.
  struct Selectors {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> teamPicture;
    PictureSlot flag;
    PictureSlot formationPicture;
    engine::Ref<engine::Label> formationLabel;
    engine::Ref<engine::Object> teamLock;
    engine::Ref<engine::Object> formationLock;
    engine::Ref<engine::Graphic> powerBar;
    engine::Ref<engine::Graphic> timeBar;
    engine::Ref<engine::Graphic> aimBar;
    int teamCounter = 0;
    int formationCounter = 0;
  };

  ConfigController();

  Selectors p1;
  Selectors p2;
  std::vector<std::string> availableTimes;
  int timeCounter = 0;
  engine::Ref<engine::Object> timeSelector;
  engine::Ref<engine::Label> timeLabel;
  int availableFields = 1;
  PictureSlot fieldIcon;
  engine::Ref<engine::Button> startButton;

 protected:
  void OnEnable() override;
  void OnTap(engine::Object& button) override;

 private:
  /// True when the button was one of the arrows.
  bool StepSelector(const std::string& button);
  void Refresh();
  void StoreChoices() const;

  int _selectedFieldIndex = 0;
};

}  // namespace pelvaro
