/*
 * Edits a line of text while focused. Each frame ReadKeyboard builds the new text and passes it to
 * SetText, which cleans and cuts it, redraws the label and reports changes.
 */
#include "engine/ui/controls/TextField.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace engine {

void TextField::SetText(const std::string& text) {
  std::u32string characters = DecodeUtf8(text);
  // Drops control characters such as tabs and line breaks, which keeps the text on one line.
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  // Cut after decoding, so the limit counts characters and not bytes.
  const std::string before = std::exchange(_text, EncodeUtf8(characters.substr(0, characterLimit)));
  Refresh();
  if (_text != before) changed.Raise(_text);
}

void TextField::SetFocus(bool focused) {
  _focused = focused;
  Refresh();
}

void TextField::OnRelease(bool isTap) {
  if (isTap) SetFocus(true);
}

void TextField::OnFrame() {
  if (!_focused) return;
  const Pointer* pointer = Input::Current().Primary();
  if (pointer && pointer->phase == Pointer::Phase::Began &&
      !Frame().ScreenRect().Contains(pointer->position)) {
    // Returns before reading the keyboard, so keys from this frame are not added.
    return SetFocus(false);
  }
  ReadKeyboard();
}

void TextField::ReadKeyboard() {
  const Input& input = Input::Current();
  std::u32string characters = DecodeUtf8(_text);
  for (const std::string& key : input.Keys()) {
    if (key == "Backspace" && !characters.empty()) characters.pop_back();
  }
  // Called even when nothing was typed, since its Refresh is what makes the caret blink.
  SetText(EncodeUtf8(characters) + input.TypedText());
  if (input.WasKeyPressed("Return")) {
    // Focus goes first, so a `submitted` handler can give it back.
    SetFocus(false);
    submitted.Raise(_text);
  }
}

void TextField::Refresh() {
  // The caret shows for the first 0.6 of each second.
  const bool caretShows = _focused && std::fmod(Time::Real(), 1.0) < 0.6;
  if (label) label->SetText(caretShows ? _text + "|" : _text);
  if (placeholder) placeholder->SetActive(_text.empty() && !_focused);
}

}  // namespace engine
