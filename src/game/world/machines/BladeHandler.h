#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

class BullDozerScript;

/// Takes away the chunks that enter the trigger on its object, and counts them.
class BladeHandler : public engine::Component {
 public:
  /// Since the last unloading.
  int collisionCounter = 0;
  bool canTrigger = true;
  bool isSuperBulldozer = false;

 protected:
  void OnCreate() override;

 private:
  void Touch(engine::Object& other);

  engine::Ref<BullDozerScript> _bullDozerScript;
};

/// The blade of a super bulldozer, which takes anything tagged as a chunk and gathers no heap.
class SuperBladeHandler : public BladeHandler {
 public:
  SuperBladeHandler() { isSuperBulldozer = true; }
};

}  // namespace pelvaro
