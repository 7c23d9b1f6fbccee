#pragma once

#include "game/sdk/consent/ConsentPopup.h"

namespace pelvaro {

/// The consent popup for a scene that holds it directly.
class VeskoGDPR : public ConsentPopup {
 private:
  void Validate() override {
    engine::Log::Info("GDPR accepted, lets run game");
    ConsentPopup::Validate();
  }
};

}  // namespace pelvaro
