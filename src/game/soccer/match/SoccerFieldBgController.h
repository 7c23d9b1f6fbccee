#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Random.h"
#include "game/soccer/PictureSlot.h"
#include "game/soccer/SoccerKeys.h"

namespace pelvaro {

/// Lays the pitch that was chosen in the setup, or any of them for a tournament match.
class SoccerFieldBgController : public engine::Component {
 public:
  int availableFields = 1;
  PictureSlot field;

 protected:
  void OnStart() override {
    const int chosen = std::clamp(soccer_keys::GameField.Get(), 0, availableFields - 1);
    field(soccer_keys::IsTournament.IsOn() ? engine::Random().Range(0, availableFields) : chosen);
  }
};

}  // namespace pelvaro
