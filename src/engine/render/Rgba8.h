#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/scene/Color.h"

namespace engine {

/// A colour in the four bytes that meshes and textures keep.
struct Rgba8 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static Rgba8 From(Color color) {
    const auto byte = [](float value) {
      return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Rgba8&) const = default;
};

}  // namespace engine
