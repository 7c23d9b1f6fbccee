#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace engine {

/// Shows one of several options; a tap opens the list of all, and a tap anywhere closes it.
class DropDown : public Control, public Placeable<DropDown> {
 public:
  /// Makes `list`, a child of this, the one that opens. Call it before adding options.
  void SetList(Box& list);
  /// `row` is a button in the list that picks the option.
  void AddOption(Caption caption, Button& row);

  int Value() const { return _value; }
  /// Raises `changed` when that is a change. An index that names no option is ignored.
  void SetValue(int index);
  /// Sets it without telling anyone.
  void Show(int index);

  Event<int> changed;
  Ref<Label> captionText;

 private:
  void OnRelease(bool isTap) override;
  void OnDisable() override;

  std::vector<Caption> _options;
  Ref<Object> _popup;
  int _value = 0;
};

}  // namespace engine
