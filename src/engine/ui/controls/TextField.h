#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"

namespace engine {

/// One line of text that the player types. A tap on it gives it the keyboard, and a tap elsewhere takes that
/// away.
class TextField : public Control, public Placeable<TextField> {
 public:
  const std::string& Text() const { return _text; }
  /// Cut to `characterLimit`. Raises `changed` when that is a change.
  void SetText(const std::string& text);

  bool HasFocus() const { return _focused; }
  void SetFocus(bool focused);

  Event<const std::string&> changed;
  /// Raised by the return key.
  Event<const std::string&> submitted;
  std::size_t characterLimit = 64;
  Ref<Label> label;
  /// Shown while the field is empty and without the keyboard.
  Ref<Object> placeholder;

 private:
  void OnFrame() override;
  void OnRelease(bool isTap) override;
  void OnDisable() override { SetFocus(false); }
  void ReadKeyboard();
  void Refresh();

  std::string _text;
  bool _focused = false;
};

}  // namespace engine
