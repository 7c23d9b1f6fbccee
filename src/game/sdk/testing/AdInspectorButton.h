#pragma once

#include "engine/ui/controls/Button.h"

namespace pelvaro {

/// A debug button at the left edge of the screen that opens AdMob's ad inspector.
class AdInspectorButton : public engine::Component {
 public:
  /// The template that gives the component its button.
  static constexpr const char* kResourceName = "AdInspectorButton";

  static void InitAdInspector(engine::Object& parent);

  engine::Ref<engine::Button> button;

 private:
  void OnStart() override;
};

}  // namespace pelvaro
