#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"
#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

/// Lets a side choose the formation of its next line-up.
class IngameFormation : public SoccerScreen {
 public:
  /// The player who asked, 1 or 2. Set it before showing the picker.
  int formationChangeRequestID = 1;
  std::vector<engine::Ref<engine::Object>> availableFormationButtons;
  engine::Ref<engine::Object> tickGo;
  engine::Ref<engine::Label> requestByLabel;

 protected:
  void OnEnable() override;
  void OnTap(engine::Object& button) override;

 private:
  void Tick(int formation);
};

}  // namespace pelvaro
