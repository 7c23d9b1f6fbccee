/*
 * Adds the colours of streets, buildings and water's edge to the same namespace as the base
 * palette, so one using-directive brings in both, and a name may not be used in both headers.
 */
#pragma once

#include "art/Palette.h"

/// The city's additions to the palette.
namespace pelvaro::palette {

inline constexpr engine::Color kBrickRed = engine::Rgb(0xD9604A);
inline constexpr engine::Color kTerracotta = engine::Rgb(0xF07A4A);
inline constexpr engine::Color kButter = engine::Rgb(0xFFD970);
inline constexpr engine::Color kPink = engine::Rgb(0xFF9CC0);
inline constexpr engine::Color kPlum = engine::Rgb(0x8E62C9);
inline constexpr engine::Color kBlue = engine::Rgb(0x3F8FE5);
inline constexpr engine::Color kNavy = engine::Rgb(0x3C5494);
inline constexpr engine::Color kTeal = engine::Rgb(0x27B3A9);
inline constexpr engine::Color kCopper = engine::Rgb(0x5CC9A7);
// Shared by the rails and the mixer's stand.
inline constexpr engine::Color kSlate = engine::Rgb(0x6A7CA8);
inline constexpr engine::Color kStone = engine::Rgb(0xD9D2C6);
// Also darkened for the canal walls.
inline constexpr engine::Color kSandstone = engine::Rgb(0xF3D9A4);
inline constexpr engine::Color kDeck = engine::Rgb(0xA9B5CC);
inline constexpr engine::Color kPaving = engine::Rgb(0xF3E3C3);
inline constexpr engine::Color kTarmac = engine::Rgb(0x737B8C);
// A little darker than `kGrass`: 7C, C4, 55 against 8C, CB, 5E.
inline constexpr engine::Color kLawn = engine::Rgb(0x7CC455);
inline constexpr engine::Color kTrack = engine::Rgb(0xDDBE7E);
inline constexpr engine::Color kLamplight = engine::Rgb(0xFFEE9C);

}  // namespace pelvaro::palette
