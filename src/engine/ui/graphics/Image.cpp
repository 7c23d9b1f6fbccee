/*
 * Puts a picture in a box of its own and hands it to the painter with its tint and stretch.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/flat/Painter.h"

namespace engine {

Image& AddImage(Parent parent, std::string name, Sprite sprite) {
  return AddBox(parent, std::move(name)).Owner().Add<Image>(std::move(sprite));
}

void Image::Paint(Painter& painter, Vec2 size) const {
  painter.DrawPicture(sprite, Rect::Around(Vec2{0}, size), color, stretch);
}

}  // namespace engine
