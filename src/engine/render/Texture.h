#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Rgba8.h"
#include "engine/scene/Math.h"

namespace engine {

/// A picture for a material, top row first. Texture coordinates run from (0, 0) at its top left to (1, 1).
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
  bool repeat = true;

  /// Asks for the colour at the centre of every pixel.
  static std::shared_ptr<const Texture> Paint(int width, int height,
                                              const std::function<Color(Vec2 uv)>& colorAt,
                                              bool repeat = true);
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
