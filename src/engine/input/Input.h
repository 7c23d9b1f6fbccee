#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Slot.h"

namespace engine {

/// A finger on the screen, or the mouse while its button is down. Positions are pixels from the top left.
struct Pointer {
  enum class Phase { Began, Held, Ended };

  int id = 0;
  Phase phase = Phase::Began;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  Vec2 start{0};
  /// It came down on a screen, or while the game was covered: the world should leave it alone.
  bool takenByUi = false;
  /// It ended without being lifted, because the game was paused: it is no tap.
  bool cancelled = false;
};

/// What the player did in this frame. A pointer begins and ends in different frames, however quick the tap.
class Input : public System {
 public:
  static Input& Current() { return Slot<Input>(); }

  std::vector<Pointer>& Pointers() { return _pointers; }
  /// The pointer that has been down longest, or null.
  const Pointer* Primary() const { return _pointers.empty() ? nullptr : &_pointers.front(); }
  /// Where the mouse is, or where the last finger was.
  Vec2 Position() const { return _position; }

  /// Wheel steps in this frame, positive away from the player. Whoever acts on them takes them.
  float Wheel() const { return _wheel; }
  void TakeWheel() { _wheel = 0; }

  /// Keys bear names such as "Escape", "Return", "Backspace" and "A".
  bool WasKeyPressed(std::string_view key) const;
  const std::vector<std::string>& Keys() const { return _keys; }
  const std::string& TypedText() const { return _text; }

  // What the device reports; it shows in the next frame.
  void Press(Vec2 position, int id = 0) { _reports.push_back({Report::Kind::Press, id, position}); }
  void Move(Vec2 position, int id = 0) { _reports.push_back({Report::Kind::Move, id, position}); }
  void Release(Vec2 position, int id = 0) { _reports.push_back({Report::Kind::Release, id, position}); }
  void Scroll(Vec2 position, float steps) { _reports.push_back({Report::Kind::Scroll, 0, position, steps}); }
  void PressKey(std::string key) { _reports.push_back({.kind = Report::Kind::Key, .text = std::move(key)}); }
  void Type(std::string text) { _reports.push_back({.kind = Report::Kind::Text, .text = std::move(text)}); }

  Rank Order() const override { return Rank::Devices; }
  void BeginFrame() override;
  void Suspended() override { _interrupted = true; }

 private:
  struct Report {
    enum class Kind { Press, Move, Release, Scroll, Key, Text };

    Kind kind = Kind::Move;
    int id = 0;
    Vec2 position{0};
    float steps = 0;
    std::string text;
  };

  bool Apply(const Report& report);
  bool ApplyToPointer(const Report& report);

  std::deque<Report> _reports;
  std::vector<Pointer> _pointers;
  std::vector<std::string> _keys;
  std::string _text;
  Vec2 _position{0};
  float _wheel = 0;
  bool _interrupted = false;
};

}  // namespace engine
