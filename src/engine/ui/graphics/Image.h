#pragma once

#include "engine/render/flat/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

/// A picture, tinted by `color`, as large as fits its box undistorted.
class Image : public Graphic, public Placeable<Image> {
 public:
  explicit Image(Sprite sprite) : sprite(std::move(sprite)) {}

  Image& Tinted(Color tint) {
    color = tint;
    return *this;
  }

  bool Shows() const override { return Graphic::Shows() && !sprite.empty(); }

  Sprite sprite;
  /// Fills the whole box, whatever its shape.
  bool stretch = false;

 private:
  void Paint(Painter& painter, Vec2 size) const override;
};

Image& AddImage(Parent parent, std::string name, Sprite sprite);

}  // namespace engine
