/*
 * Walks the frame's pointers and turns each into events on the `Pressable` that holds it. A new
 * pointer looks for a target once; later frames find the holder by the id stored in it. Listeners
 * may switch the holder off during an event, so the held state is checked again between events.
 */
#include "engine/input/PressRouter.h"

#include <algorithm>

#include "engine/input/Pressable.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

/// How far a tap may wander, as a share of the screen's shorter side.
constexpr float kTapSlack = 0.03f;

bool HasStrayed(const Pointer& pointer) {
  const Vec2 screen = Screen::Current().size;
  // On a screen of 1080 by 1920 pixels the slack is 0.03 * 1080 = 32.4 pixels.
  return glm::distance(pointer.position, pointer.start) > kTapSlack * std::min(screen.x, screen.y);
}

}  // namespace

void PressRouter::HandleInput() {
  for (const Pointer& pointer : Input::Current().Pointers()) {
    Pressable* holder = pointer.phase == Pointer::Phase::Began ? Press(pointer) : HolderOf(pointer);
    if (holder && holder->IsHeld()) Follow(*holder, pointer);
  }
}

Pressable* PressRouter::Press(const Pointer& pointer) {
  Pressable* target = pointer.takenByUi ? nullptr : Pressable::At(pointer.position);
  // The first pointer keeps a held target; a second one on it gets no holder.
  if (!target || target->IsHeld()) return nullptr;
  // Set before the event, so a listener already sees the target as held.
  target->_pointerId = pointer.id;
  target->_strayed = false;
  target->pressed.Raise(pointer.position);
  return target;
}

Pressable* PressRouter::HolderOf(const Pointer& pointer) {
  for (Pressable* pressable : ActiveSet<Pressable>::All()) {
    if (pressable->_pointerId == pointer.id) return pressable;
  }
  return nullptr;
}

void PressRouter::Follow(Pressable& holder, const Pointer& pointer) {
  if (pointer.cancelled) {
    holder._pointerId.reset();
    holder.cancelled.Raise();
    return;
  }
  // A second finger makes it a pinch.
  holder._strayed |= HasStrayed(pointer) || Input::Current().Pointers().size() > 1;
  holder.dragged.Raise(pointer.position);
  // If a `dragged` listener switched the holder off, `cancelled` has been raised already and
  // `released` must not follow.
  if (pointer.phase != Pointer::Phase::Ended || !holder.IsHeld()) return;
  // Cleared first, so that switching off in a `released` listener does not raise `cancelled` as
  // well.
  holder._pointerId.reset();
  holder.released.Raise(pointer.position);
  if (!holder._strayed && holder.IsRunning()) holder.tapped.Raise();
}

}  // namespace engine
