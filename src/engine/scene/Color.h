/*
 * A plain colour value with helpers usable at compile time; nothing is clamped, so a factor
 * outside 0 to 1 can push channels out of range.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour as a screen shows it, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Goes from this colour at 0 to `other` at 1: from 0.2 to 0.6 with `t` 0.5 gives 0.4.
  constexpr Color MixedWith(Color other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
  // Mixes towards white of the same alpha, so transparency stays as it is.
  constexpr Color Lighter(float amount) const { return MixedWith({1, 1, 1, a}, amount); }
  constexpr Color Darker(float amount) const { return MixedWith({0, 0, 0, a}, amount); }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

// Reads red from the high byte: 0xFF8000 gives 1, 0.502 and 0. Bits above the lowest 24 are
// ignored.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255, static_cast<float>((hex >> 8) & 0xFF) / 255,
          static_cast<float>(hex & 0xFF) / 255, alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
