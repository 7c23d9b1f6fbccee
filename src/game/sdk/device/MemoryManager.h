#pragma once

#include "engine/scene/Singleton.h"

namespace pelvaro {

/// Lowers the drawing quality at launch, and once more at each warning of low memory.
class MemoryManager : public engine::Component, public engine::Singleton<MemoryManager> {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLowMemory();

  bool _once = false;
};

}  // namespace pelvaro
