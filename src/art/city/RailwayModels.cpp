/*
 * Builds the railway's track and the hill with its tunnel mouth, both from basic solids; the track
 * takes its gauge and rail height from the header.
 */
#include "art/city/RailwayModels.h"

#include "art/city/CityColors.h"
#include "art/city/Props.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro::railway {

using namespace engine;
using namespace palette;

MeshPtr MakeTrack(float length) {
  constexpr float kSleeperSpacing = 1.1f;
  MeshBuilder track;
  track.Taper({0, 0, 0}, {3.8f, 0.12f, length}, {3.2f, length}, kRock.Lighter(0.35f));
  // Starts at one end and steps on: a length of 16 gives 15 sleepers, the last at 7.4.
  for (float z = -length / 2; z < length / 2; z += kSleeperSpacing)
    track.Plane({0, 0.15f, z}, {2.6f, 0.45f}, kWood);
  // The gauge is measured between the middles of the rails, at x 0.8 and -0.8.
  return track.MirrorX([&] { track.Block({kGauge / 2, 0, 0}, {0.18f, kRailTop, length}, kSlate); }).Build();
}

MeshPtr MakeTunnel() {
  MeshBuilder hill;
  hill.Lump({0, 0, 9}, {8, 7, 8.8f}, kLeaf.Lighter(0.12f), 11, 1, 0.06f)
      .Lump({-7, 0, 11}, {7, 4.5f, 6}, kLawn, 12, 1, 0.1f);
  hill.Lump({5.5f, 0.5f, 3.5f}, {2.4f, 2.6f, 2.2f}, kRock, 13)
      .Lump({-5, 0.3f, 3.5f}, {2, 2, 2}, kRock.Lighter(0.2f), 14);
  for (const Vec3& foot :
       {Vec3{0, 6.3f, 9}, Vec3{3.4f, 5.4f, 11}, Vec3{-2.4f, 5.4f, 12.5f}, Vec3{-8.5f, 3.8f, 11}}) {
    hill.Push(foot).Append(*PropMesh(Prop::Pine)).Pop();
  }
  hill.Block({0, 0, 2.5f}, {6, 5.2f, 5}, kSandstone).Block({0, 5.2f, 0.4f}, {6.6f, 0.6f, 1.2f}, kBrickRed);
  Figure mouth = Arc({0, 2.6f}, 1.9f, 0, 180, 6);
  // The arc ends on the left, so the left foot must come first to keep the outline from crossing
  // itself.
  mouth.insert(mouth.end(), {{-1.9f, 0}, {1.9f, 0}});
  return hill.ExtrudeZ(mouth, -0.04f, 0, kTyre).Build();
}

}  // namespace pelvaro::railway
