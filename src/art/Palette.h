/*
 * Names the colours that the models are painted with, as compile-time constants that any number of
 * sources can include without a clash of definitions.
 */
#pragma once

#include "engine/scene/Color.h"

/// The colours of the world.
namespace pelvaro::palette {

// Two hexadecimal digits each for red, green and blue: here 8C, CB and 5E, so green leads.
inline constexpr engine::Color kGrass = engine::Rgb(0x8CCB5E);
inline constexpr engine::Color kSand = engine::Rgb(0xF2CE7E);
inline constexpr engine::Color kClay = engine::Rgb(0xD9925B);
inline constexpr engine::Color kRock = engine::Rgb(0x9A8C86);
inline constexpr engine::Color kGold = engine::Rgb(0xFFC928);
inline constexpr engine::Color kAsphalt = engine::Rgb(0x565D6B);
inline constexpr engine::Color kKerb = engine::Rgb(0xE8E4DA);
inline constexpr engine::Color kWater = engine::Rgb(0x4FC3E8);
// Less green than `kGold`, B8 against C9, which brings it nearer to orange.
inline constexpr engine::Color kMachineYellow = engine::Rgb(0xFFB81C);
inline constexpr engine::Color kTruckOrange = engine::Rgb(0xF26B2B);
inline constexpr engine::Color kGlass = engine::Rgb(0xA8E0F5);

// Walls.
inline constexpr engine::Color kCream = engine::Rgb(0xFFF1D0);
inline constexpr engine::Color kCoral = engine::Rgb(0xFF8A73);
inline constexpr engine::Color kMint = engine::Rgb(0x8FE0BC);
inline constexpr engine::Color kSky = engine::Rgb(0x86C5F4);
inline constexpr engine::Color kLilac = engine::Rgb(0xC3A6EE);

inline constexpr engine::Color kLeaf = engine::Rgb(0x55B04B);
inline constexpr engine::Color kWood = engine::Rgb(0x9A6540);
// The darkest colour here. It also fills the tunnel's mouth and the mixer's opening, so a change
// shows there too.
inline constexpr engine::Color kTyre = engine::Rgb(0x363B49);
inline constexpr engine::Color kSteel = engine::Rgb(0xB4BECF);
// Slightly warm, with blue at F2. Road markings and window frames use it.
inline constexpr engine::Color kPaintWhite = engine::Rgb(0xFFFBF2);
inline constexpr engine::Color kSignalRed = engine::Rgb(0xE8483C);

}  // namespace pelvaro::palette
