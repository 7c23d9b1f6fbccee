#pragma once

#include "engine/ui/Ui.h"

/// The colours, type and surfaces of every screen.
namespace pelvaro::theme {

// A button's colour says what it costs.
inline constexpr engine::Color kGreen = engine::Rgb(0x4CC94F);
inline constexpr engine::Color kBlue = engine::Rgb(0x2FA8F5);
inline constexpr engine::Color kPurple = engine::Rgb(0xA65CF0);
inline constexpr engine::Color kGold = engine::Rgb(0xFFB81C);

inline constexpr engine::Color kRed = engine::Rgb(0xF2504B);
inline constexpr engine::Color kOrange = engine::Rgb(0xFF8A2B);
inline constexpr engine::Color kTeal = engine::Rgb(0x25C2B4);
inline constexpr engine::Color kPink = engine::Rgb(0xFF76A8);
inline constexpr engine::Color kSlate = engine::Rgb(0x6F7FA3);

inline constexpr engine::Color kCream = engine::Rgb(0xFFF6E0);
inline constexpr engine::Color kSand = engine::Rgb(0xF5E2B8);
inline constexpr engine::Color kBrown = engine::Rgb(0x5A3A22);
inline constexpr engine::Color kSoftBrown = engine::Rgb(0x94704E);
/// Of all icons and cards.
inline constexpr engine::Color kOutline = engine::Rgb(0x4A2C1A);
inline constexpr engine::Color kNight = engine::Rgb(0x1F2742);

/// The shorter side of any control.
inline constexpr float kTouchSize = 110;

/// A dark shade of `color`, for the outline of what stands on it.
constexpr engine::Color Ink(engine::Color color) {
  return color.MixedWith(color * color, 0.5f).Darker(0.58f);
}

/// White with a dark outline: for text on that colour, or on the world.
constexpr engine::TextStyle OnColor(float size, engine::Color ground) {
  return {size, engine::kWhite, Ink(ground)};
}
constexpr engine::TextStyle Outlined(float size, engine::Color color = engine::kWhite) {
  return {size, color, kOutline};
}
/// For text on cream.
constexpr engine::TextStyle Heading(float size, engine::Color color = kBrown) { return {size, color}; }
constexpr engine::TextStyle Prose(float size, engine::Color color = kBrown) {
  return {.size = size, .color = color, .weight = engine::Weight::Bold};
}

/// Lighter at the top, with a lip below: buttons and coloured tiles.
constexpr engine::PlateStyle Raised(engine::Color color, float radius = 36) {
  return {.color = color, .radius = radius, .sheen = 0.28f, .lip = 12, .outline = 5};
}
/// A sheet that floats over the world.
constexpr engine::PlateStyle Card(float radius = 56) {
  return {.color = kCream,
          .radius = radius,
          .sheen = 0.3f,
          .lip = 14,
          .outline = 7,
          .outlineColor = kOutline,
          .shadow = 16};
}
/// A pale tile on a card.
constexpr engine::PlateStyle Tile(engine::Color color = engine::Rgb(0xFFFDF5)) {
  return {.color = color,
          .radius = 32,
          .sheen = 0.3f,
          .lip = 8,
          .outline = 4,
          .outlineColor = engine::Rgb(0xD9B884)};
}
/// A hollow in a card.
constexpr engine::PlateStyle Well(float radius = 32) { return {.color = kSand, .radius = radius}; }
/// A dark, see-through pill behind text that stands on the world.
constexpr engine::PlateStyle Smoke(float radius = engine::kRound) {
  return {kNight.WithAlpha(0.68f), radius};
}

}  // namespace pelvaro::theme
