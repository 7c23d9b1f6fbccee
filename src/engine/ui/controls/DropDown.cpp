/*
 * Runs a popup list: a tap shows it, and a row hides it and passes its index through SetValue to
 * Show, which stores the value and updates the caption.
 */
#include "engine/ui/controls/DropDown.h"

namespace engine {
namespace {

constexpr float kBeyondAnyScreen = 20000;

}  // namespace

void DropDown::SetList(Box& list) {
  Box& popup = AddBox(*this, "popup").Hidden();
  popup.floats = true;
  _popup = popup.Owner();
  // A button larger than the screen lies in the popup with the list, so a tap that misses the list
  // lands on it and closes the popup.
  AddButton(popup, "outsideList").Sized(kBeyondAnyScreen).OnClick([this] { _popup->SetActive(false); });
  list.Owner().SetParent(*_popup);
}

void DropDown::AddOption(Caption caption, Button& row) {
  // The index is taken before the option is added, so the third row captures 2.
  row.OnClick([this, index = static_cast<int>(_options.size())] {
    _popup->SetActive(false);
    SetValue(index);
  });
  _options.push_back(std::move(caption));
  // Brings up the caption once the option at the current value exists, without raising `changed`.
  Show(_value);
}

void DropDown::SetValue(int index) {
  const int before = _value;
  Show(index);
  // Show leaves `_value` alone for a bad index, so nothing is raised then either.
  if (_value != before) changed.Raise(_value);
}

void DropDown::Show(int index) {
  if (index < 0 || index >= std::ssize(_options)) return;
  _value = index;
  if (captionText) captionText->SetText(_options[index]);
}

void DropDown::OnRelease(bool isTap) {
  if (isTap) _popup->SetActive(true);
}

void DropDown::OnDisable() { _popup->SetActive(false); }

}  // namespace engine
