#pragma once

#include "game/sdk/consent/ConsentPopup.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace pelvaro {

/// The consent popup of `SDKBundleManager`. It has one layout for narrow screens and one for wide ones.
class GDPRController : public ConsentPopup {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Object> narrowLayout;
  engine::Ref<engine::Object> wideLayout;

 private:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;
};

}  // namespace pelvaro
