/*
 * Paints one texture with bands for brick courses, studs, slats, windows and doors, and makes two
 * materials from it. `SheetAt` turns a texture coordinate into cells, finds the band by its row
 * and asks that band's painter for a colour. Most patterns are in greys, which leaves the hue to
 * the colour of the face. `BrickMesh` picks its pieces by the same row constants, so bands and
 * mesh must change together.
 */
#include "art/city/bricks/BrickSheet.h"

#include <cmath>

#include "art/Palette.h"
#include "engine/render/Scatter.h"
#include "engine/scene/Slot.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kPixelsPerCell = 32;

Color Grey(float level) { return {level, level, level}; }

/// Bricks two cells long in running bond, each a shade of its own.
Color Courses(Vec2 cells) {
  const int row = static_cast<int>(cells.y);
  // Odd rows shift by one cell, half a brick. At x 3.5 in row 1, `along` is 2.25: brick 2, half a
  // cell in.
  const float along = (cells.x + static_cast<float>(row % 2)) / 2;
  const Vec2 within{glm::fract(along) * 2, glm::fract(cells.y)};
  // Mortar is drawn on one end and one long edge only, as the neighbours supply the others.
  if (within.y > 0.88f || within.x < 0.1f) return Grey(0.8f);
  if (within.y < 0.12f) return kWhite;
  // Row and brick choose the shade, so it is even over a brick. The remainder gives the halves cut
  // by the sheet's edge the same shade.
  return Grey(Scatter(row, static_cast<int>(along) % (BrickSheet::kColumns / 2)).Between(0.93f, 1));
}

Color Studs(Vec2 cells) {
  constexpr float kRadius = 0.29f;
  const Vec2 within = glm::fract(cells) - 0.5f;
  if (glm::length(within) < kRadius) return kWhite;
  // Tested after the stud itself, so only a crescent of this larger, shifted circle remains as
  // shadow.
  if (glm::length(within - Vec2{-0.05f, 0.09f}) < kRadius + 0.04f) return Grey(0.78f);
  return Grey(0.94f);
}

// Three slats to two cells, so the pattern repeats after an even number of rows.
Color SlatRows(Vec2 cells) { return Grey(glm::fract(cells.y * 1.5f) < 0.25f ? 0.8f : 1); }

/// `at` runs from 0 to 1 over the picture, downwards.
Color Pane(Vec2 at) {
  constexpr Color kDeepGlass = Rgb(0x3F9BDC);
  const bool isFrame = std::abs(at.x - 0.5f) > 0.39f || at.y < 0.08f || at.y > 0.88f;
  if (isFrame) return palette::kPaintWhite;
  if (at.y < 0.17f) return kDeepGlass.Darker(0.2f);
  const Color glass = kDeepGlass.MixedWith(palette::kGlass, at.y * 0.8f);
  // A slanting gleam, where x and y add up to about 0.92.
  return std::abs(at.x + at.y - 0.92f) < 0.12f ? glass.Lighter(0.45f) : glass;
}

Color Leaf(Vec2 at) {
  const float aside = std::abs(at.x - 0.5f);
  if (aside > 0.43f || at.y < 0.06f) return Grey(0.66f);
  const bool isPanel = aside < 0.26f && (std::abs(at.y - 0.3f) < 0.14f || std::abs(at.y - 0.73f) < 0.17f);
  return Grey(isPanel ? 0.8f : 1);
}

// Each band reaches a row beyond its use, so that filtering takes nothing from its neighbour.
Color SheetAt(Vec2 uv) {
  const Vec2 cells = uv * Vec2{BrickSheet::kColumns, BrickSheet::kRows};
  const auto picture = [&](int firstRow) {
    // Only x wraps, to repeat the picture along the band. In the spare row above, y is negative,
    // which `Pane` and `Leaf` paint as frame.
    return Vec2{glm::fract(cells.x / BrickSheet::kPictureColumns),
                (cells.y - static_cast<float>(firstRow)) / BrickSheet::kPictureRows};
  };
  // The tests rely on the bands' order from top to bottom.
  if (cells.y < BrickSheet::kStuds - 1) return Courses(cells);
  if (cells.y < BrickSheet::kSlats - 1) return Studs(cells);
  if (cells.y < BrickSheet::kPane - 1) return SlatRows(cells);
  if (cells.y < BrickSheet::kLeaf - 1) return Pane(picture(BrickSheet::kPane));
  if (cells.y < BrickSheet::kPlain - 2) return Leaf(picture(BrickSheet::kLeaf));
  return kWhite;
}

}  // namespace

BrickSheet::BrickSheet() {
  const TexturePtr sheet = Texture::Paint(kColumns * kPixelsPerCell, kRows * kPixelsPerCell, SheetAt);
  solid = MakeMaterial({.texture = sheet});
  // Uses the same sheet, so a mesh can change between the materials with its coordinates as they
  // are.
  seeThrough = MakeMaterial(
      {.tint = kWhite.WithAlpha(0.7f), .emissive = Grey(0.15f), .blend = Blend::Alpha, .texture = sheet});
}

const BrickSheet& BrickSheet::Current() { return Slot<BrickSheet>(); }

}  // namespace pelvaro
