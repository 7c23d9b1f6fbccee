#pragma once

#include "engine/scene/Color.h"
#include "engine/ui/layout/Box.h"

namespace engine {

class Painter;

/// Where a partly filled graphic grows from. `Clockwise` starts at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

/// Something drawn in its object's box, before the object's children. A disabled one is not drawn.
class Graphic : public Component {
 public:
  /// At least this opaque, a graphic hides what lies behind it.
  static constexpr float kOpaque = 0.9f;

  float Fill() const { return _fill; }
  /// The share that shows, kept between 0 and 1.
  void SetFill(float fill) { _fill = fill > 0 ? std::min(fill, 1.0f) : 0; }

  /// Paints the filled share.
  virtual void Draw(Painter& painter, Vec2 size) const;
  /// Whether it paints anything that can be seen, at full opacity of its box.
  virtual bool Shows() const { return IsEnabled() && color.a > 0 && _fill > 0; }
  /// The part of its box of `size` that it paints, in the box's coordinates.
  virtual Rect Covers(Vec2 size) const { return Rect::Around(Vec2{0}, size); }
  /// The part of its box of `size` through which nothing behind it can be seen when the box shows at
  /// `opacity`, in the box's coordinates. None by default: a picture or a text may let things show between
  /// its strokes.
  virtual Rect Hides(Vec2 /*size*/, float /*opacity*/) const { return {}; }

  Color color;
  FillFrom fillFrom = FillFrom::Left;

 protected:
  virtual void Paint(Painter& painter, Vec2 size) const = 0;

 private:
  float _fill = 1;
};

}  // namespace engine
