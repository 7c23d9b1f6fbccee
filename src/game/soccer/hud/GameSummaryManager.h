#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/soccer/PictureSlot.h"

namespace pelvaro {

/// The figures of the match, filled in when the result shows.
class GameSummaryManager : public engine::Component {
 public:
  struct Column {
    PictureSlot flag;
    engine::Ref<engine::Label> goals;
    engine::Ref<engine::Label> shoots;
    engine::Ref<engine::Label> pass;
    engine::Ref<engine::Label> shootsToGate;
  };

  void ShowSummary();

  Column uiP1;
  Column uiP2;

 protected:
  void OnEnable() override { ShowSummary(); }
};

}  // namespace pelvaro
