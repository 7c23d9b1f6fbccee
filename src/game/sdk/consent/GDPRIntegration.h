#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// Starts the chain of scenes, but for a player in Europe only after consent.
class GDPRIntegration : public engine::Component {
 public:
  void GDPRPopupAccepted();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace pelvaro
