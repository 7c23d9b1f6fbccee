/*
 * Paints a rounded rectangle from the back to the front: shadow, rim, lip, face. PaintIn does this
 * for a given rectangle and narrows it after the rim and the lip, so that the face fits inside
 * both. Draw hands it a shorter rectangle for a fill from the left and leaves other fills to the
 * cuts of Graphic.
 */
#include "engine/ui/graphics/Plate.h"

#include <numbers>

#include "engine/render/flat/Painter.h"

namespace engine {
namespace {

constexpr Color kShadow = Rgb(0x2A1A10, 0.3f);

/// Darker and richer, where plain black would make it muddy.
Color Shade(Color color, float amount) {
  return color.MixedWith(color * color.WithAlpha(1), 0.5f).Darker(amount);
}

}  // namespace

Plate& AddPlate(Parent parent, std::string name, const PlateStyle& style) {
  return AddBox(parent, std::move(name)).Owner().Add<Plate>(style);
}

void Plate::Draw(Painter& painter, Vec2 size) const {
  if (fillFrom != FillFrom::Left || Fill() <= 0 || Fill() >= 1) return Graphic::Draw(painter, size);
  // The narrowest shape that still has both round ends: a box of 200 by 40 with radius 20 starts
  // at 40 wide and is 80 at a fill of 0.25.
  const float least = std::min({size.x, size.y, 2 * style.radius});
  PaintIn(painter, {-size / 2.0f, {Lerp(least, size.x, Fill()) - size.x / 2, size.y / 2}});
}

bool Plate::Shows() const {
  const bool outlined = style.outline > 0 && (style.outlineColor == kClear || style.outlineColor.a > 0);
  return IsEnabled() && Fill() > 0 && (color.a > 0 || outlined);
}

Rect Plate::Hides(Vec2 size, float opacity) const {
  if (!Shows() || Fill() < 1 || style.softness > 0 || color.a * opacity < kOpaque) return {};
  Rect rect = Rect::Around(Vec2{0}, size);
  const bool clearRim =
      style.outline > 0 && style.outlineColor != kClear && style.outlineColor.a * opacity < kOpaque;
  if (clearRim) rect = {rect.min + style.outline, rect.max - style.outline};
  // So far in that the corners of what is left stay inside the rounding.
  const float radius = std::min({style.radius, size.x / 2, size.y / 2});
  // At 45 degrees the arc lies 0.293 radii in from either side, so a radius of 20 takes off 5.9
  // units.
  const float inset = (1 - 1 / std::numbers::sqrt2_v<float>)*radius;
  return {rect.min + inset, rect.max - inset};
}

void Plate::Paint(Painter& painter, Vec2 size) const { PaintIn(painter, Rect::Around(Vec2{0}, size)); }

void Plate::PaintIn(Painter& painter, Rect rect) const {
  float radius = style.radius;
  if (style.shadow > 0) {
    const Vec2 fall{0, -style.shadow};
    painter.DrawRounded({.rect = {rect.min + fall, rect.max + fall},
                         .radius = radius,
                         .top = kShadow.WithAlpha(kShadow.a * color.a),
                         .softness = 2 * style.shadow});
  }
  // A see-through face gets no overlap, as the rim would show through it.
  if (style.outline > 0) {
    const Color outline = style.outlineColor == kClear ? Shade(color, 0.5f) : style.outlineColor;
    // Reaching a little under the face, so that nothing shows through where the two meet.
    painter.DrawRounded(
        {.rect = rect, .radius = radius, .top = outline, .rim = style.outline + (color.a < 1 ? 0 : 4)});
    rect = {rect.min + style.outline, rect.max - style.outline};
    radius = std::max(0.0f, radius - style.outline);
  }
  if (style.lip > 0) {
    // Added to the cuts rather than set, so that those of a partial fill still hold. The band
    // reaches a radius above the lip to fill in behind the rounding of the raised face.
    painter.cuts.push_back({{0, 1}, rect.min.y + style.lip + std::min(radius, rect.Size().y / 2)});
    painter.DrawRounded({.rect = rect, .radius = radius, .top = Shade(color, 0.16f)});
    painter.cuts.pop_back();
    rect.min.y += style.lip;
  }
  painter.DrawRounded({rect, radius, color.Lighter(style.sheen), color, style.softness});
}

}  // namespace engine
