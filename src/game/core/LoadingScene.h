#pragma once

#include "engine/scene/Singleton.h"

namespace pelvaro {

class HintManager;

/// The loading screen, kept for the whole run. It waits a limited time for the A/B values, stores the
/// tunables and loads the intro or the game.
class LoadingScene : public engine::Component, public engine::Singleton<LoadingScene> {
 public:
  /// Set once the A/B values, or those that stand in for them, are in place.
  static bool& AbLoaded();

  void ActiveMe();
  void DisableMe() { _loadObject->SetActive(false); }

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(LoadFirstGameScene()); }

  engine::Routine LoadFirstGameScene();
  static engine::Routine AwaitAbValues();

  engine::Ref<engine::Object> _loadObject;
  engine::Ref<HintManager> _hintManager;
};

}  // namespace pelvaro
