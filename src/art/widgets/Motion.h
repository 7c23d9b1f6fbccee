#pragma once

#include "engine/ui/layout/Box.h"

// Small motions that bring a screen to life. Each costs nothing while its object is hidden, ignores the time
// scale, and returns the component that switches it: `SetEnabled(false)` leaves the object at rest.
namespace pelvaro {

/// Grows and shrinks by that share.
engine::Component& Pulse(engine::Parent widget, float amount = 0.06f, float period = 1);
/// Floats out by `reach` and back. Place the widget first.
engine::Component& Bob(engine::Parent widget, engine::Vec2 reach = {0, 14}, float period = 1.6f);
engine::Component& Turn(engine::Parent widget, float degreesPerSecond = 14);
/// Rocks for a moment every few seconds, to catch the eye.
engine::Component& Wiggle(engine::Parent widget, float period = 3);
/// Each time the widget is shown.
engine::Component& SpringIn(engine::Parent widget, float fromScale = 0.75f);
engine::Component& FadeIn(engine::Parent widget);

}  // namespace pelvaro
