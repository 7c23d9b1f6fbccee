// The tweens of Tweener that need a screen's components.

#include "engine/animation/TweenJob.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

// The outer function picks the box now, but the starting opacity is read only when that function
// is called to make the setter. From 1 to 0, the setter gives 0.75 at t = 0.25.
Tween Tweener::Fade(float to, float seconds) const {
  return Start(TweenJob::kOpacity, seconds, [box = Ref(_target->Get<Box>()), to]() -> TweenJob::Setter {
    return [=, from = box->opacity](float t) { box->opacity = Lerp(from, to, t); };
  });
}

Tween Tweener::Size(Vec2 to, float seconds) const {
  return Start(TweenJob::kSize, seconds, [box = Ref(_target->Get<Box>()), to]() -> TweenJob::Setter {
    return [=, from = box->OwnSize()](float t) { box->SetSize(Lerp(from, to, t)); };
  });
}

Tween Tweener::Tint(Color to, float seconds) const {
  return Start(TweenJob::kTint, seconds, [graphic = Ref(_target->Get<Graphic>()), to]() -> TweenJob::Setter {
    // The end is assigned outright, so that rounding in the mix cannot leave the colour slightly
    // off `to`.
    return [=, from = graphic->color](float t) { graphic->color = t == 1 ? to : from.MixedWith(to, t); };
  });
}

Tween Tweener::Fill(float to, float seconds) const {
  return Start(TweenJob::kFill, seconds, [graphic = Ref(_target->Get<Graphic>()), to]() -> TweenJob::Setter {
    // As with Tint, t = 1 sets the exact target, so a bar meant to be full ends at precisely that
    // value.
    return [=, from = graphic->Fill()](float t) { graphic->SetFill(t == 1 ? to : Lerp(from, to, t)); };
  });
}

}  // namespace engine
