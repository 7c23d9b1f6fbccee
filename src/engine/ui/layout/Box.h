#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// A point of the parent that a box is placed from, as shares of its width and height.
struct Anchor {
  float x = 0.5f;
  float y = 0.5f;

  static const Anchor Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight;
};
inline constexpr Anchor Anchor::Centre{0.5f, 0.5f}, Anchor::Top{0.5f, 1}, Anchor::Bottom{0.5f, 0},
    Anchor::Left{0, 0.5f}, Anchor::Right{1, 0.5f}, Anchor::TopLeft{0, 1}, Anchor::TopRight{1, 1},
    Anchor::BottomLeft{0, 0}, Anchor::BottomRight{1, 0};

/// An object or one of its components: whatever a widget can be put into.
struct Parent {
  Parent(Object& object) : object(object) {}
  Parent(const Component& component) : object(component.Owner()) {}

  Object& object;
};

class Box;

/// Gives a widget the verbs that place its box. They chain: `AddImage(card, "icon", "coin").At(0,
/// 40).Sized(96)`. Units are those of the canvas, with y up.
template <class Self>
class Placeable {
 public:
  /// Puts the centre of the box this far from the centre of its parent, or from an anchor.
  Self& At(float x, float y) { return At(Anchor::Centre, x, y); }
  Self& At(Anchor anchor, float x = 0, float y = 0);
  Self& Sized(float width, float height);
  Self& Sized(float side) { return Sized(side, side); }
  /// Follows the size of the parent, less these margins. A new box fills its parent.
  Self& Inset(float all) { return Inset(all, all, all, all); }
  Self& Inset(float left, float top, float right, float bottom);
  /// As wide as the parent less a margin on each side, and `height` tall. Use it after `At`.
  Self& Wide(float height, float margin = 0);
  Self& Hidden();

  Box& Frame() const;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

/// The rectangle that an object takes on a screen. The object's local position shifts it from its anchor, and
/// the object's scale and rotation act about its pivot, so tweens work as they do in the world.
class Box : public Component, public Placeable<Box> {
 public:
  Vec2 Size() const;
  Vec2 SizeWithin(Vec2 parentSize) const;
  /// Along an axis that follows the parent, the value is what the box has more than it.
  void SetSize(Vec2 size) { _size = size; }
  Vec2 OwnSize() const { return _size; }
  void SetAnchor(Anchor anchor) { _anchor = {anchor.x, anchor.y}; }
  void SetFollowsParent(bool width, bool height) { _follows = Vec2{width, height}; }

  /// From this box to its parent, each with its centre as origin.
  Mat4 ToParent() const;
  /// The same, when a layout has put its centre at `place`.
  Mat4 ToParent(Vec2 place, Vec2 size) const;
  /// Where the centre lies before the object's own position is added.
  Vec2 AnchoredPlace(Vec2 parentSize, Vec2 size) const;
  Mat4 ToCanvas() const;

  /// The pixels it covers, whether or not anything hides them.
  Rect ScreenRect() const;
  /// The local position that would put its pivot on this pixel.
  Vec3 LocalPositionFor(Vec2 screenPoint) const;
  /// Null for the box of a canvas.
  Box* ParentBox() const;

  /// The point of the box that sits on its anchor, and that it scales and turns about.
  Vec2 pivot{0.5f};
  // These hold for all below it too.
  float opacity = 1;
  bool greyed = false;
  /// Drawn a little smaller and lower, as under a finger.
  bool sunk = false;
  /// What lies outside the box is neither drawn nor hit.
  bool clips = false;
  /// Drawn over the rest of its canvas and never clipped, like an open drop-down list.
  bool floats = false;
  /// Takes presses away from whatever lies beneath, as every control does.
  bool blocksPointer = false;
  /// A layout on the parent leaves it to its anchor.
  bool ignoresLayout = false;
  /// It is as tall as the layout on its object needs.
  bool hugsContent = false;

 private:
  Vec2 _anchor{0.5f};
  Vec2 _follows{1};
  Vec2 _size{0};
};

Box& AddBox(Parent parent, std::string name);

template <class Self>
Box& Placeable<Self>::Frame() const {
  return static_cast<const Self&>(*this).Owner().template Get<Box>();
}

template <class Self>
Self& Placeable<Self>::At(Anchor anchor, float x, float y) {
  Frame().SetAnchor(anchor);
  Me().Owner().SetLocalPosition({x, y, 0});
  return Me();
}

template <class Self>
Self& Placeable<Self>::Sized(float width, float height) {
  Frame().SetFollowsParent(false, false);
  Frame().SetSize({width, height});
  return Me();
}

template <class Self>
Self& Placeable<Self>::Inset(float left, float top, float right, float bottom) {
  Frame().SetFollowsParent(true, true);
  Frame().SetSize({-left - right, -top - bottom});
  return At((left - right) / 2, (bottom - top) / 2);
}

template <class Self>
Self& Placeable<Self>::Wide(float height, float margin) {
  Frame().SetFollowsParent(true, false);
  Frame().SetSize({-2 * margin, height});
  return Me();
}

template <class Self>
Self& Placeable<Self>::Hidden() {
  Me().SetActive(false);
  return Me();
}

}  // namespace engine
