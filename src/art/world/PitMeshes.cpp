/*
 * Builds what is seen of a pit: its empty shell, the lanes of earth still in it, and the turf
 * before any digging. Levels become positions through RampAt and TopOf, and Strata gives the
 * colours, so shell and lanes agree without sharing data. The shell grows stratum by stratum in a
 * single builder, while a lane is made from a Cut and lies along z = 0. Variation comes from
 * Scatter seeded with levels, pieces or the caller's seed, which lets separate faces work out the
 * same corner again.
 */
#include "art/world/PitMeshes.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "art/Palette.h"
#include "art/world/PitShape.h"
#include "art/world/Strata.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Scatter.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace pit;

constexpr float kTrackOffset = 0.7f;
constexpr float kTrackWidth = 0.42f;
/// How far a mark lies above its ground.
constexpr float kLift = 0.015f;

/// A darker shade that keeps its warmth.
Color Deeper(Color color, float amount) { return color.MixedWith(color * color, amount).Darker(amount / 6); }

/// An upright wall through the strata between two levels. Their borders wave, except the first and the last.
/// Only the part in the given strata is added.
void AddBandedWall(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec3 outward, int firstLevel, int endLevel,
                   int pieces, std::span<const Stratum> bands = Strata()) {
  // Seeding by level and piece gives the same corner each time it is asked for, so neighbouring
  // pieces and the bands above and below meet without cracks. The first and last levels stay
  // straight to fit the rim and the floor.
  const auto corner = [&](int piece, int level) {
    const bool isEdge = level == firstLevel || level == endLevel;
    const float wave = isEdge ? 0 : Scatter(level, piece).Between(-0.15f, 0.15f);
    return Lerp(from, to, static_cast<float>(piece) / static_cast<float>(pieces)) +
           kUp * (TopOf(level) + wave);
  };
  for (const Stratum& band : bands) {
    // Clips the band to the wall. A band wholly outside ends with upper >= lower and adds nothing:
    // for a wall over levels 26 to 52, the band 22 to 26 gives 26 and 26.
    const int upper = std::max(band.firstLevel, firstLevel);
    const int lower = std::min(band.endLevel, endLevel);
    for (int i = 0; i < pieces && upper < lower; ++i) {
      mesh.Face({corner(i, upper), corner(i + 1, upper), corner(i + 1, lower), corner(i, lower)}, outward,
                Deeper(band.color, Scatter(upper, i + 99).Between(0.16f, 0.28f)));
    }
  }
}

void AddRamp(MeshBuilder& mesh, int levels, std::span<const Stratum> bands) {
  const auto strip = [&](int upper, int lower, float z, float width, float lift, Color color) {
    const auto at = [&](int level, float side) {
      return Vec3{RampAt(level), TopOf(level) + lift, z + side * width / 2};
    };
    mesh.Face({at(upper, -1), at(upper, 1), at(lower, 1), at(lower, -1)}, kUp, color);
  };
  for (const Stratum& band : bands) {
    // The bands run downwards, so nothing after this one can matter. A band is not cut short at
    // `levels`, so a stratum must end exactly there, as one does at 26.
    if (band.firstLevel >= levels) break;
    for (int lane = 0; lane < kLanes; ++lane) {
      const Color color = Deeper(band.color, lane % 2 == 0 ? 0.04f : 0.12f);
      strip(band.firstLevel, band.endLevel, LaneZ(lane), kLaneWidth, 0, color);
      for (const float side : {-kTrackOffset, kTrackOffset}) {
        // The tracks are lifted off the lane, since faces in the same plane would flicker.
        strip(band.firstLevel, band.endLevel, LaneZ(lane) + side, kTrackWidth, kLift, Deeper(color, 0.14f));
      }
    }
  }
}

/// Stones, crystals and some old bones in the wall that the camera faces: those in one stratum.
void AddFinds(MeshBuilder& mesh, const Stratum& band) {
  const auto isIn = [&band](int level) { return level >= band.firstLevel && level < band.endLevel; };
  constexpr float kWall = kWidth / 2;
  Scatter chance(5);
  for (unsigned i = 0; i < 22; ++i) {
    const int level = 3 + chance.Below(kLevels - 5);
    // In the upper fields the wall ends at the mirrored ramp, below them at the deep end. At level
    // 10 the ramps are at 4.14 and 23.86, so a find lies between 5.14 and 22.86.
    const float far = level < kLevelsPerField ? kLength - RampAt(level) : kDeepEnd;
    const Vec3 place{chance.Between(RampAt(level) + 1, far - 1), TopOf(level), kWall};
    const float size = chance.Between(0.22f, 0.42f);
    // This test must follow the draws above. Each call then runs through the same sequence, and a
    // find keeps its place whichever stratum is asked for.
    if (!isIn(level)) continue;
    if (level > kLevelsPerField && i % 2 == 0) {
      const Color crystal = i % 4 == 0 ? palette::kGlass : Rgb(0xF59AE0);
      mesh.Cone(place, place + Vec3{0.3f, 0.6f, -0.35f}, 0.26f, 0, crystal, 4);
      mesh.Cone(place, place + Vec3{-0.35f, 0.35f, -0.3f}, 0.2f, 0, crystal, 4);
    } else {
      mesh.Lump(place, {size * 1.4f, size, 0.2f}, StratumAt(level).color.MixedWith(palette::kKerb, 0.55f), i);
    }
  }

  constexpr int kBonesLevel = 15;
  if (!isIn(kBonesLevel)) return;
  mesh.Push({9.5f, TopOf(kBonesLevel), kWall - 0.03f}, {0, 0, 8});
  mesh.Panel({0, 0, 0}, {3, 0.16f}, palette::kCream);
  for (int rib = 0; rib < 5; ++rib) {
    const float along = static_cast<float>(rib);
    mesh.Panel({0.7f - 0.4f * along, 0, 0}, {0.15f, 1.1f - 0.15f * along}, palette::kCream);
  }
  mesh.Face({{1.1f, 0.5f, 0}, {2.1f, 0, 0}, {1.1f, -0.5f, 0}}, -kForward, palette::kCream);
  mesh.Face({{-1.3f, 0, 0}, {-1.9f, 0.45f, 0}, {-1.9f, -0.45f, 0}}, -kForward, palette::kCream);
  mesh.Panel({1.42f, 0.1f, -0.02f}, {0.16f, 0.16f}, palette::kWood).Pop();
}

/// Earth that nothing has driven on: a ridge of loose clods, with a stone here and there.
void AddFreshLaneTop(MeshBuilder& mesh, const Cut& cut, Color color, unsigned seed) {
  constexpr int kPieces = 11;
  constexpr float kHalf = kLaneWidth / 2;
  const auto along = [&](float piece) { return cut.XAt(Lerp(RampAt(cut.level), cut.end, piece / kPieces)); };
  const auto crest = [&](int piece) {
    if (piece == 0 || piece == kPieces) return Vec3{along(piece), cut.top, 0};
    // A generator of its own for each crest point lets two neighbouring pieces agree on it. The
    // shift of at most 0.3 of a piece keeps the points in order, at least 0.4 apart.
    Scatter chance(seed, piece);
    return Vec3{along(piece + chance.Between(-0.3f, 0.3f)), cut.top + chance.Between(0.22f, 0.5f),
                chance.Between(-0.25f, 0.25f)};
  };
  // Made once here and appended wherever a clod falls.
  const MeshPtr clod = ClodMesh(Deeper(color, 0.25f));
  Scatter chance(seed);
  for (int i = 0; i < kPieces; ++i) {
    for (const float z : {-kHalf, kHalf}) {
      const Vec3 from{along(i), cut.top, z};
      const Vec3 to{along(i + 1), cut.top, z};
      mesh.Face({from, to, crest(i)}, kUp, Deeper(color, chance.Between(0.08f, 0.2f)));
      mesh.Face({to, crest(i + 1), crest(i)}, kUp, Deeper(color, chance.Between(0, 0.12f)));
    }
    const Vec3 place{along(i + 0.5f), cut.top + 0.08f, chance.Between(-0.7f, 0.7f)};
    const float find = chance.Next();
    if (find < 0.08f) {
      mesh.Lump(place + kUp * 0.2f, {0.5f, 0.36f, 0.4f}, palette::kRock.Lighter(0.35f), seed + i);
    } else if (find < 0.5f) {
      mesh.Push(place, {0, chance.Between(0, 360), 0}, Vec3{chance.Between(0.65f, 1.05f)})
          .Append(*clod)
          .Pop();
    }
  }
}

void AddLaneTop(MeshBuilder& mesh, const Cut& cut, Color color) {
  constexpr int kPieces = 6;
  constexpr float kHalf = kLaneWidth / 2;
  const float start = RampAt(cut.level);
  const auto at = [&](float share, float z) {
    return Vec3{cut.XAt(Lerp(start, cut.end, share)), cut.top, z};
  };
  Scatter chance(cut.level);
  for (int i = 0; i < kPieces; ++i) {
    const float from = static_cast<float>(i) / kPieces;
    const float to = static_cast<float>(i + 1) / kPieces;
    mesh.Face({at(from, -kHalf), at(from, kHalf), at(to, kHalf)}, kUp,
              Deeper(color, chance.Between(0, 0.05f)));
    mesh.Face({at(from, -kHalf), at(to, kHalf), at(to, -kHalf)}, kUp,
              Deeper(color, chance.Between(0, 0.05f)));
  }
  for (const float side : {-kTrackOffset, kTrackOffset}) {
    // XAt mirrors only the middle; the length stays positive for either end. At level 10 the track
    // is 9.86 long, centred on x = 9.07 in the first field and on 18.93 in the second.
    mesh.Plane(at(0.5f, side) + kUp * kLift, {cut.end - start, kTrackWidth}, Deeper(color, 0.15f));
  }
}

}  // namespace

std::vector<PitShell> PitShellMeshes() {
  constexpr float kSide = kWidth / 2;
  // The builder is not emptied between rounds: each shell repeats the strata above it and adds one
  // more, which relies on Build leaving the faces in place.
  MeshBuilder shell;
  std::vector<PitShell> shells;
  const std::span<const Stratum> strata = Strata();
  for (std::size_t i = 0; i < strata.size(); ++i) {
    const std::span<const Stratum> band = strata.subspan(i, 1);
    AddRamp(shell, kLevels, band);
    // Half a turn about the far end maps x to kLength - x, which makes the second field's ramp out
    // of the first's.
    shell.Push({kLength, 0, 0}, {0, 180, 0});
    AddRamp(shell, kLevelsPerField, band);
    shell.Pop();

    AddBandedWall(shell, {0, 0, kSide}, {kLength, 0, kSide}, -kForward, kRimLevel, kLevels, 14, band);
    // This wall is behind what the camera faces, so one piece will do where the opposite wall has
    // 14.
    AddBandedWall(shell, {0, 0, -kSide}, {kLength, 0, -kSide}, kForward, kRimLevel, kLevels, 1, band);
    // The second ramp stops at level 26, at x = 28 - 7.82 = 20.18, which is kDeepEnd; from there
    // down this wall closes the pit.
    AddBandedWall(shell, {kDeepEnd, 0, -kSide}, {kDeepEnd, 0, kSide}, -kRight, kLevelsPerField, kLevels, 4,
                  band);
    AddFinds(shell, band.front());
    // Only the last shell reaches the bottom, which fills the gap between the foot of the long
    // ramp at 13.8 and the deep end at 20.18.
    if (i + 1 == strata.size()) {
      shell.Plane({(RampAt(kLevels) + kDeepEnd) / 2, TopOf(kLevels), 0}, {kDeepEnd - RampAt(kLevels), kWidth},
                  band.front().color);
    }
    shells.push_back({band.front().endLevel, shell.Build()});
  }
  return shells;
}

MeshPtr LaneMesh(int group, bool golden, unsigned seed) {
  constexpr int kLevelsShowing = 2;
  constexpr float kHalf = kLaneWidth / 2;
  const Cut cut(group);
  // Every other level is darker, so that each dug lane shows as a stripe.
  const Color color =
      Deeper(golden ? palette::kGold : StratumAt(cut.level).color, cut.level % 2 == 0 ? 0 : 0.22f);
  MeshBuilder lane;
  // Only groups 0 and 26 come here, the tops of the two upper fields; the third field starts at
  // level 26.
  if (cut.level == 0) {
    AddFreshLaneTop(lane, cut, color, seed);
  } else {
    AddLaneTop(lane, cut, color);
  }

  const float start = RampAt(cut.level);
  // The flanks reach two levels down, 0.4 units. Only the long sides are made, as the top is
  // already there.
  const float height = kLevelsShowing * kLevelDepth;
  lane.Box({cut.XAt((start + cut.end) / 2), cut.top - height / 2, 0}, {cut.end - start, height, kLaneWidth},
           Deeper(color, 0.3f), Sides::kBack | Sides::kFront);
  // The second field stands as a cliff over the first.
  if (cut.fromOtherEnd) {
    // It goes down to the foot of the field and not just two levels, because the first field may
    // be dug out in front of it.
    AddBandedWall(lane, {kFieldLength, 0, -kHalf}, {kFieldLength, 0, kHalf}, -kRight, cut.level,
                  kLevelsPerField, 1);
  }
  return lane.Build();
}

MeshPtr TurfMesh() {
  constexpr float kInset = 0.8f;
  constexpr float kTapeHeight = 0.8f;
  MeshBuilder turf;
  turf.Plane({kLength / 2, 0.04f, 0}, {kLength, kWidth}, palette::kGrass);

  const float side = kWidth / 2 - kInset;
  // The stakes are listed in order round the edge, since the tape joins each to the next and the
  // remainder below ties the last to the first.
  const std::vector<Vec3> stakes{{kInset, 0, -side},           {kFieldLength, 0, -side},
                                 {kLength - kInset, 0, -side}, {kLength - kInset, 0, side},
                                 {kFieldLength, 0, side},      {kInset, 0, side}};
  for (std::size_t i = 0; i < stakes.size(); ++i) {
    const Vec3 tied = stakes[i] + kUp * kTapeHeight;
    turf.Block(stakes[i], {0.25f, 1.3f, 0.25f}, palette::kWood);
    turf.Block(stakes[i] + kUp * 1.3f, {0.3f, 0.3f, 0.3f}, palette::kSignalRed);
    turf.Beam(tied, stakes[(i + 1) % stakes.size()] + kUp * kTapeHeight, {0.08f, 0.12f},
              palette::kPaintWhite);
  }
  return turf.Build();
}

}  // namespace pelvaro
