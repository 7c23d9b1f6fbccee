/*
 * Works out how large a box is and where it lies. Sizes and places are derived on each call by
 * asking the parent, up to the canvas, which gives its own size. ToParent composes one step,
 * ToCanvas chains them, and the screen conversions build on that.
 */
#include "engine/ui/layout/Box.h"

#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float kSunkScale = 0.95f;
constexpr float kSunkDepth = 5;

}  // namespace

Box& AddBox(Parent parent, std::string name) { return parent.object.AddChild(std::move(name)).Add<Box>(); }

Box* Box::ParentBox() const { return Owner().Find<Canvas>() ? nullptr : Owner().Parent()->Find<Box>(); }

Vec2 Box::Size() const {
  if (const auto* canvas = Owner().Find<Canvas>()) return canvas->Size();
  const Box* parent = ParentBox();
  return parent ? SizeWithin(parent->Size()) : _size;
}

Vec2 Box::SizeWithin(Vec2 parentSize) const {
  Vec2 size = _size + _follows * parentSize;
  // The layout is given the width settled above and answers with the height.
  if (hugsContent) size.y = Owner().Get<Layout>().ContentSize(size).y;
  return size;
}

Vec2 Box::AnchoredPlace(Vec2 parentSize, Vec2 size) const {
  // In a parent 400 wide, an anchor of 0 gives -200; a box 100 wide with pivot 0 then has its
  // centre at -150.
  return (_anchor - 0.5f) * parentSize - (pivot - 0.5f) * size;
}

Mat4 Box::ToParent(Vec2 place, Vec2 size) const {
  const Object& object = Owner();
  const Vec3 pivotPoint{(pivot - 0.5f) * size, 0};
  const Vec3 position = Vec3{place, 0} + pivotPoint + object.LocalPosition() - kUp * (sunk ? kSunkDepth : 0);
  Mat4 matrix = Compose(position, object.LocalRotation(), object.LocalScale() * (sunk ? kSunkScale : 1));
  // Shifts the matrix so that scale and rotation leave the pivot in place.
  matrix[3] = matrix * Vec4{-pivotPoint, 1};
  return matrix;
}

Mat4 Box::ToParent() const {
  const Box* parent = ParentBox();
  if (!parent) return Mat4{1};
  // A place given by the parent's layout wins over the anchor.
  for (const Placement& placement : PlaceChildren(*parent, parent->Size())) {
    if (placement.box == this) return ToParent(placement.centre, placement.size);
  }
  return ToParent(AnchoredPlace(parent->Size(), Size()), Size());
}

Mat4 Box::ToCanvas() const {
  const Box* parent = ParentBox();
  return parent ? parent->ToCanvas() * ToParent() : Mat4{1};
}

Rect Box::ScreenRect() const {
  return Ref<Canvas>(Owner().FindAbove<Canvas>())->ToScreen(BoundsOf(ToCanvas(), Size()));
}

Vec3 Box::LocalPositionFor(Vec2 screenPoint) const {
  const Vec2 onCanvas = Ref<Canvas>(Owner().FindAbove<Canvas>())->FromScreen(screenPoint);
  const Vec2 wanted = glm::inverse(Ref<Box>(ParentBox())->ToCanvas()) * Vec4{onCanvas, 0, 1};
  const Vec2 current = ToParent() * Vec4{(pivot - 0.5f) * Size(), 0, 1};
  // Both points are in the parent's coordinates, as the local position is, so their difference can
  // be added.
  return Owner().LocalPosition() + Vec3{wanted - current, 0};
}

}  // namespace engine
