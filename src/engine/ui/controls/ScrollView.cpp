/*
 * Moves a content column behind a clipping window. The scroll state is the column's local y: 0 at
 * the top, growing to Travel() at the bottom. Dragging sets it directly and records a speed; after
 * release, OnLateFrame lets that speed run out and pulls the column back if it is past an end.
 * Moves made by code go through StopAt, which ends any glide and stays within the limits.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kUnitsPerWheelStep = 160;
/// The share of a drag past an end that the content follows.
constexpr float kStretch = 0.35f;
// Rates of decay, per second.
constexpr float kGlideDamping = 3;
constexpr float kSpringBack = 14;
constexpr float kSlowestGlide = 10;

}  // namespace

ScrollView& AddScrollView(Parent parent, std::string name, float gap) {
  Box& window = AddBox(parent, std::move(name));
  window.clips = true;
  auto& view = window.Owner().Add<ScrollView>();
  view._content = AddColumn(window, "content", gap).Aligned(Anchor::Top).At(Anchor::Top).Wide(0);
  view._content->Frame().pivot = {0.5f, 1};
  return view;
}

float ScrollView::Travel() const {
  const Vec2 size = _content->Frame().Size();
  const float height = std::max(_content->ContentSize(size).y, size.y);
  // A column of 1000 in a window of 600 can travel 400, and offset 100 is then position 0.75. A
  // column that fits gives 0, which callers must check before dividing.
  return std::max(0.0f, height - Frame().Size().y);
}

float ScrollView::NormalisedPosition() const { return Travel() > 0 ? 1 - Offset() / Travel() : 1; }

void ScrollView::SetNormalisedPosition(float position) { StopAt((1 - position) * Travel()); }

void ScrollView::Reveal(const Box& box) { StopAt(OffsetThatCentres(box)); }

float ScrollView::PositionWithAtTop(const Box& box) const {
  // From the centred offset, half the spare height lifts the box to the top edge: 250 more for a
  // box of 100 in a window of 600.
  const float offset = OffsetThatCentres(box) + (Frame().Size().y - box.Size().y) / 2;
  return Travel() > 0 ? Clamp01(1 - offset / Travel()) : 1;
}

float ScrollView::OffsetThatCentres(const Box& box) const {
  Mat4 toWindow{1};
  for (const Box* step = &box; step && step != &Frame(); step = step->ParentBox())
    toWindow = step->ToParent() * toWindow;
  // A box 150 below the window's centre has y = -150, so the offset grows by 150.
  return Offset() - toWindow[3].y;
}

// A glide covers about its speed divided by the damping, so one step adds 480 units per second and
// moves about 160 units.
void ScrollView::Turn(float wheelSteps) { _speed -= wheelSteps * kUnitsPerWheelStep * kGlideDamping; }

void ScrollView::StopAt(float offset) {
  _speed = 0;
  SetOffset(std::clamp(offset, 0.0f, Travel()));
}

void ScrollView::OnPress(const Pointer& pointer) {
  _dragging = true;
  _speed = 0;
  // Remembers where the content was gripped, so that the same spot stays under the pointer.
  _grip = Offset() - InBox(pointer.position).y;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  const float wanted = _grip + InBox(pointer.position).y;
  // Follows the pointer exactly within the limits. Past them only a share counts: with a travel of
  // 400, a wanted 500 gives 435.
  const float offset = Lerp(std::clamp(wanted, 0.0f, Travel()), wanted, kStretch);
  // The speed is smoothed over frames so that one jerky frame does not decide the fling. A frame
  // of zero length is skipped, as it would divide by zero.
  if (Time::UnscaledDelta() > 0) _speed = Lerp(_speed, (offset - Offset()) / Time::UnscaledDelta(), 0.4f);
  SetOffset(offset);
}

void ScrollView::OnLateFrame() {
  if (_dragging || (_speed == 0 && Offset() == 0)) return;
  // Capped so that one long frame cannot throw the content far.
  const float seconds = std::min(Time::UnscaledDelta(), 0.1f);
  const float offset = Offset() + _speed * seconds;
  const float inside = std::clamp(offset, 0.0f, Travel());
  _speed *= std::exp(-(offset == inside ? kGlideDamping : 2 * kSpringBack) * seconds);
  if (std::abs(_speed) < kSlowestGlide) _speed = 0;
  // An overshoot shrinks by a share that depends on time, not on frame count: 20 units become
  // about 10 after 0.05 seconds. Under half a unit it snaps to the limit, so the spring comes to
  // rest.
  SetOffset(std::abs(offset - inside) < 0.5f ? inside
                                             : Lerp(inside, offset, std::exp(-kSpringBack * seconds)));
}

}  // namespace engine
