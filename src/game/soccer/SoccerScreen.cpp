/*
 * Routes button clicks to OnTap and gives screens a common way to leave. Two things hold taps
 * back: a running swell, held in _animation, and _canTap, which Leave switches off for good and
 * AllowTapsAfter only for a while.
 */
#include "game/soccer/SoccerScreen.h"

#include <charconv>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/soccer/effects/ScaleAnimator.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kButtonSwell = 1.1f;

}  // namespace

void SoccerScreen::ListenTo(Object& root) {
  for (Button* button : root.FindAllBelow<Button>()) {
    button->clicked.Subscribe(*this, [this, button] {
      if (_canTap && !_animation.IsRunning()) OnTap(button->Owner());
    });
  }
}

void SoccerScreen::OnFrame() {
  if (!escapeScene.empty() && Input::Current().WasKeyPressed("Escape")) Scenes::Load(escapeScene);
}

std::optional<int> SoccerScreen::NumberIn(const Object& button, std::string_view prefix) {
  const std::string& name = button.Name();
  int number = 0;
  if (!name.starts_with(prefix)) return std::nullopt;
  // Parsing stops at the first character that is not a digit. "BtnFormation-3" gives 3 for the
  // prefix "BtnFormation-", and a name with nothing after the prefix gives nullopt.
  const auto parsed = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
  return parsed.ec == std::errc{} ? std::optional(number) : std::nullopt;
}

void SoccerScreen::AnimateButton(Object& button) {
  _animation = StartRoutine(ScaleAnimator::Swell(button, button.LocalScale(), kButtonSwell,
                                                 buttonAnimationSpeed, buttonAnimationSpeed));
}

void SoccerScreen::AllowTapsAfter(double seconds) {
  _canTap = false;
  After(seconds, [this] { _canTap = true; });
}

void SoccerScreen::Leave(Object& button, double seconds, std::function<void()> action) {
  AnimateButton(button);
  _canTap = false;
  // Comes before the new call is scheduled, which it would otherwise drop too. A pending
  // AllowTapsAfter must go, or it would let taps in again.
  CancelCalls();
  After(seconds, std::move(action));
}

void SoccerScreen::LeaveFor(std::string_view scene, Object& button, double seconds) {
  // Only the view is captured, so the text behind it must outlive the delay, as the constants in
  // soccer_scenes do.
  Leave(button, seconds, [scene] { Scenes::Load(scene); });
}

void SoccerScreen::ReloadAfter(double seconds) {
  After(seconds, [] { Scenes::Load(Scenes::CurrentIndex()); });
}

}  // namespace pelvaro
