#pragma once

#include <vector>

#include "art/widgets/Theme.h"

namespace pelvaro {

/// 220 by 110. Its `onMark` is the whole green look.
engine::Toggle& Switch(engine::Parent parent, std::string name);

/// A bar with a knob to drag. Without a knob it is not interactable, and only shows its value.
engine::Slider& SliderBar(engine::Parent parent, std::string name, engine::Color color = theme::kGreen,
                          bool withKnob = true);

/// Its rows are named after it with their number, as "languageDropdown2". The list opens over the picker
/// itself.
engine::DropDown& Picker(engine::Parent parent, const std::string& name,
                         const std::vector<engine::Caption>& options);

engine::TextField& TextBox(engine::Parent parent, std::string name, engine::Caption placeholder);

/// A hollow that scrolls: add rows to its `Content()`.
engine::ScrollView& ScrollList(engine::Parent parent, std::string name, float height);

struct Tab {
  std::string name;
  engine::Caption caption;
  /// Shown while the tab is the chosen one.
  engine::Ref<engine::Object> page;
};
/// A row of tabs, of which the first is chosen.
engine::Layout& Tabs(engine::Parent parent, std::string name, const std::vector<Tab>& tabs, float width = 800,
                     engine::Color color = theme::kOrange);

}  // namespace pelvaro
