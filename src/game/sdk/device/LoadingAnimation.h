#pragma once

#include "engine/scene/Singleton.h"

namespace pelvaro {

/// Holds the panel that hides the game while a city is cleared and loaded again.
class LoadingAnimation : public engine::Component, public engine::Singleton<LoadingAnimation> {
 public:
  void EnableMe() { pnLoading->SetActive(true); }
  void DisableMe() { pnLoading->SetActive(false); }

  engine::Ref<engine::Object> pnLoading;

 private:
  void OnCreate() override;
};

}  // namespace pelvaro
