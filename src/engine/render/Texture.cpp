/*
 * Builds a picture by asking a function for one colour per pixel, top row first; in a picture two
 * pixels wide it is asked at u = 0.25 and 0.75.
 */
#include "engine/render/Texture.h"

namespace engine {

TexturePtr Texture::Paint(int width, int height, const std::function<Color(Vec2 uv)>& colorAt, bool repeat) {
  auto texture = std::make_shared<Texture>(Texture{width, height, {}, repeat});
  texture->pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      texture->pixels.push_back(Rgba8::From(colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height))));
    }
  }
  return texture;
}

}  // namespace engine
