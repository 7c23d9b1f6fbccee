#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Ref.h"

namespace engine {

class Box;
class Canvas;
class Control;

/// Hands the pointer and the wheel to the control under them, and marks what the screens took so that the
/// world leaves it alone. One pointer at a time works the screens.
class PointerRouter : public System {
 public:
  /// The foremost box of all screens that takes a press on this pixel, or null.
  static Box* BoxAt(Vec2 screenPoint);
  /// The same among `canvases`, as `Canvas::All` gives them, for one who asks about many pixels at once.
  static Box* BoxAt(Vec2 screenPoint, const std::vector<Canvas*>& canvases);

  Rank Order() const override { return Rank::Screens; }
  void HandleInput() override;

 private:
  void Begin(Pointer& pointer);
  void Follow(const Pointer& pointer);
  void Turn(Input& input);

  Ref<Control> _held;
  int _pointerId = 0;
};

}  // namespace engine
