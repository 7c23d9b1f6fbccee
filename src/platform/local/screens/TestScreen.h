#pragma once

#include <functional>
#include <string>

#include "engine/ui/Ui.h"

namespace pelvaro {

/// A screen of a local service. It lies over everything, and the game is paused and without focus while it
/// is open.
class TestScreen : public engine::Component {
 public:
  explicit TestScreen(engine::Object& root) : _root(root) {}

  /// `build` fills the screen.
  static void Open(const std::string& name, const std::function<void(TestScreen&)>& build);

  /// A button that closes the screen; `then` runs in the next frame, when the game is running again.
  engine::Button& AddClosingButton(engine::Parent parent, const std::string& name, engine::Caption caption,
                                   engine::Color color, std::function<void()> then);
  void Close(std::function<void()> then);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Object& _root;
};

}  // namespace pelvaro
