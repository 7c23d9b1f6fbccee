#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Object.h"

namespace pelvaro {

/// The tap handling of every soccer screen: a screen acts on the name of the button that was tapped, and most
/// buttons swell before it does. While one swells, and once the screen is on its way out, taps are ignored.
class SoccerScreen : public engine::Component {
 public:
  /// Takes the taps of every button on or below `root`.
  void ListenTo(engine::Object& root);

  float buttonAnimationSpeed = 9;

 protected:
  virtual void OnTap(engine::Object& button) = 0;
  /// Goes to `escapeScene`, if there is one, on the Escape key.
  void OnFrame() override;

  /// The number that follows `prefix` in the name of the button.
  static std::optional<int> NumberIn(const engine::Object& button, std::string_view prefix);

  void AnimateButton(engine::Object& button);
  void AllowTapsAfter(double seconds);
  /// Animates the button and takes no more taps; `action` follows after `seconds`.
  void Leave(engine::Object& button, double seconds, std::function<void()> action);
  void LeaveFor(std::string_view scene, engine::Object& button, double seconds);
  void ReloadAfter(double seconds);

  std::string_view escapeScene;

 private:
  engine::JobHandle _animation;
  bool _canTap = true;
};

}  // namespace pelvaro
