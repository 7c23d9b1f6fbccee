#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace engine {

/// A radius that makes a pill or a disc of any box.
inline constexpr float kRound = 1e4f;

struct PlateStyle {
  Color color;
  float radius = 0;
  /// How much lighter the top is than the bottom.
  float sheen = 0;
  /// A darker band along the bottom, which makes it look raised.
  float lip = 0;
  /// Inside the box. Without a colour of its own it is a dark shade of the shape's.
  float outline = 0;
  Color outlineColor = kClear;
  /// How far a soft shadow falls.
  float shadow = 0;
  /// The width of a blurred edge, for glows.
  float softness = 0;
};

/// A rounded rectangle. When partly filled from the left it keeps both its round ends.
class Plate : public Graphic, public Placeable<Plate> {
 public:
  explicit Plate(const PlateStyle& style) : style(style) { color = style.color; }

  void Draw(Painter& painter, Vec2 size) const override;
  bool Shows() const override;
  /// Inside its rounded corners, unless it is a glow or only partly filled.
  Rect Hides(Vec2 size, float opacity) const override;

  /// Its colour is only the first: change `color`.
  PlateStyle style;

 private:
  void Paint(Painter& painter, Vec2 size) const override;
  void PaintIn(Painter& painter, Rect rect) const;
};

Plate& AddPlate(Parent parent, std::string name, const PlateStyle& style);

}  // namespace engine
