#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

class RandomHeliPaths;

/// Creates the helicopter, if the tunables want one.
class VipHelicopterManager : public engine::Component {
 public:
  engine::Template vipHelicopter;
  engine::Ref<RandomHeliPaths> heliPath;
  /// Its object is the pad, which goes when there is no helicopter.
  bool isHeliPad = false;
  engine::Ref<engine::Object> heliParticles;
  float restTime = 10;

 private:
  void OnStart() override;
};

}  // namespace pelvaro
