/*
 * Holds the table of strata that colours the whole pit, and makes the loose pieces of earth.
 * Strata hands out the table itself and StratumAt looks up one level in it, so both always agree.
 * Clods and crumbs are shaped from the colour alone, with a fixed seed or none, so repeated calls
 * give the same shape.
 */
#include "art/world/Strata.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Palette.h"
#include "art/world/PitShape.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Scatter.h"

namespace pelvaro {
namespace {

using namespace engine;

// The bands must run downwards without gaps, each starting where the one before ends: StratumAt
// compares only endLevel, and the pit walls join at these borders. One border must stay at level
// 26, where the second ramp stops.
constexpr Stratum kStrata[] = {
    {pit::kRimLevel, -6, Rgb(0xA9694A)},
    {-6, -4, palette::kSand},
    {-4, 0, Rgb(0xCC704A)},
    {0, 1, Rgb(0xD39A68)},
    {1, 5, palette::kSand},
    {5, 9, palette::kClay},
    {9, 11, Rgb(0xF0C996)},
    {11, 15, Rgb(0xCC704A)},
    {15, 19, Rgb(0xA9694A)},
    {19, 22, Rgb(0xDDAE7E)},
    {22, 26, palette::kRock},
    {26, 30, Rgb(0xD3C6B4)},
    {30, 35, Rgb(0x8794AC)},
    {35, 38, Rgb(0xC98F86)},
    {38, 43, Rgb(0x9A7FA8)},
    {43, 47, Rgb(0x6FA5A8)},
    {47, pit::kLevels, Rgb(0x6F6AA0)},
};

/// A lump of earth, sloping up from a base of so many corners. Fewer corners reach further out, so that the
/// lump covers about as much ground.
MeshPtr ClodOfCorners(Color color, int corners) {
  const float n = static_cast<float>(corners);
  // A regular polygon of n corners and radius 1 covers n / 2 * sin(2 * pi / n). Five corners give
  // 2.378 and thus a reach of 1; three give 1.299 and a reach of about 1.35.
  const float reach = std::sqrt(2.378f / (n / 2 * std::sin(2 * kPi / n)));
  Scatter chance(11);
  std::vector<Vec3> base;
  std::vector<Vec3> crown;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * kPi * (static_cast<float>(i) + chance.Between(-0.12f, 0.12f)) / corners;
    const Vec3 out{std::cos(angle), 0, std::sin(angle)};
    base.push_back(out * 0.64f * reach);
    const Vec3 corner = out * chance.Between(0.34f, 0.44f) * reach;
    // The height depends on x alone and linearly, so the crown is tilted yet flat, and one face
    // can span it.
    crown.push_back(corner + kUp * (0.48f + 0.2f * corner.x));
  }

  MeshBuilder clod;
  clod.Face(crown, kUp, color.Lighter(0.06f));
  for (int i = 0; i < corners; ++i) {
    const int next = (i + 1) % corners;
    const Color side = color.MixedWith(color * color, 0.3f);
    // The sum of two neighbouring base corners points away from the middle, which serves as the
    // outward direction. The underside is left open.
    clod.Face({base[i], base[next], crown[next], crown[i]}, base[i] + base[next], side);
  }
  return clod.Build();
}

}  // namespace

std::span<const Stratum> Strata() { return kStrata; }

const Stratum& StratumAt(int level) {
  const auto found =
      std::ranges::find_if(kStrata, [&](const Stratum& band) { return level < band.endLevel; });
  // Levels above the rim fall into the first band, and those from 52 down, which no band contains,
  // get the last.
  return found == std::end(kStrata) ? Strata().back() : *found;
}

MeshPtr ClodMesh(Color color) { return ClodOfCorners(color, 5); }

MeshPtr CrumbMesh(Color color) {
  // A lump of three corners, as the clod's crown would be, under a point: it tumbles, so it is closed.
  constexpr float kReach = 0.75f;
  const std::array<Vec3, 3> base{Vec3{kReach, 0, 0}, Vec3{-0.5f * kReach, 0, 0.87f * kReach},
                                 Vec3{-0.5f * kReach, 0, -0.87f * kReach}};
  const Vec3 tip{0.1f, 0.6f, 0};
  const Color side = color.MixedWith(color * color, 0.3f);
  MeshBuilder crumb;
  // Unlike a clod, this one has a face below, because its underside comes into view.
  crumb.Face({base[0], base[1], base[2]}, -kUp, side);
  for (int i = 0; i < 3; ++i) {
    const Vec3& from = base[static_cast<std::size_t>(i)];
    const Vec3& to = base[static_cast<std::size_t>((i + 1) % 3)];
    crumb.Face({from, to, tip}, from + to, i == 0 ? color.Lighter(0.06f) : side);
  }
  return crumb.Build();
}

MaterialPtr GoldenMaterial() {
  return MakeMaterial(
      {.emissive = Rgb(0x140400), .glitter = 1, .glitterSpacing = 0.9f, .castsShadow = false});
}

}  // namespace pelvaro
