#pragma once

#include "game/sdk/DravenorSdkManagerBase.h"

namespace engine {
class Graphic;
class Label;
}  // namespace engine

namespace pelvaro {

/// The SDK manager that a scene holds. It can show the version and a loading bar; each field is optional.
class DravenorSdkManager : public DravenorSdkManagerBase {
 public:
  engine::Ref<engine::Label> versionText;
  engine::Ref<engine::Graphic> loadingBarFill;
  engine::Ref<engine::Label> loadingText;
  engine::Event<> loadCallback;

 private:
  void OnStart() override;
  void OnFrame() override;
  void LoadCallback() override { loadCallback.Raise(); }
  void RefreshLoadingBar() const;
};

}  // namespace pelvaro
