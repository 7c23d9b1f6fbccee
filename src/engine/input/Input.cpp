/*
 * Turns queued device reports into the state of one frame. `BeginFrame` first clears or ages what
 * the last frame showed, then applies reports in order until one has to wait. That one and all
 * behind it stay queued, so order is kept across frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/App.h"

namespace engine {

bool Input::WasKeyPressed(std::string_view key) const { return std::ranges::find(_keys, key) != _keys.end(); }

void Input::BeginFrame() {
  _keys.clear();
  _text.clear();
  _wheel = 0;
  // Ended pointers were shown for one frame and go before the interruption is handled, so a
  // finished tap is not cancelled afterwards.
  std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.phase == Pointer::Phase::Ended; });
  const bool interrupted = std::exchange(_interrupted, false);
  for (Pointer& pointer : _pointers) {
    pointer.phase = interrupted ? Pointer::Phase::Ended : Pointer::Phase::Held;
    pointer.cancelled = interrupted;
    pointer.delta = Vec2{0};
  }
  while (!_reports.empty() && Apply(_reports.front())) _reports.pop_front();
}

// Answers false for a report that has to wait for the next frame.
bool Input::Apply(const Report& report) {
  switch (report.kind) {
    case Report::Kind::Key:
      // Keys and text are read apart, so a key after text would lose its place: type "ab", then
      // Backspace, and Backspace shows one frame later.
      if (!_text.empty()) return false;
      _keys.push_back(report.text);
      return true;
    case Report::Kind::Text: _text += report.text; return true;
    case Report::Kind::Scroll:
      _position = report.position;
      _wheel += report.steps;
      return true;
    default: return ApplyToPointer(report);
  }
}

bool Input::ApplyToPointer(const Report& report) {
  const auto pointer = std::ranges::find(_pointers, report.id, &Pointer::id);
  // A pointer changes phase once a frame. Press and release reported together show as Began now
  // and Ended in the next frame.
  if (pointer != _pointers.end() && pointer->phase != Pointer::Phase::Held) return false;
  _position = report.position;
  if (pointer != _pointers.end()) {
    pointer->delta += report.position - pointer->position;
    pointer->position = report.position;
    if (report.kind == Report::Kind::Release) pointer->phase = Pointer::Phase::Ended;
  } else if (report.kind == Report::Kind::Press) {
    // Moves and releases of an unknown id, such as one ended by an interruption, only set the
    // position.
    _pointers.push_back({.id = report.id,
                         .position = report.position,
                         .start = report.position,
                         .takenByUi = App::Current().IsCovered()});
  }
  return true;
}

}  // namespace engine
