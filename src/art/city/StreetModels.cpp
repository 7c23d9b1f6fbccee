/*
 * Builds the parts of a street and the building plot that stands beside it. `MakeStretch` and
 * `MakeJunction` share the road, pavement and paint measures, so their edges meet when laid end to
 * end. `MakePlot` layers ground, tape, foundation and building materials, with helpers that draw
 * around the origin of whatever transform the caller has pushed. Pushes and pops must therefore
 * stay in balance.
 */
#include "art/city/StreetModels.h"

#include "art/city/CityColors.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro::streets {
namespace {

using namespace engine;
using namespace palette;

constexpr float kPavementWidth = (kStreetWidth - kRoadWidth) / 2;
// Halfway between the road's edge and the street's: (8 + 6) / 4 = 3.5, between 3 and 4.
constexpr float kPavementMiddle = (kStreetWidth + kRoadWidth) / 4;
// Just above the asphalt, as faces at one level would flicker.
constexpr float kPaintLevel = kRoadLevel + 0.025f;
constexpr float kKerbWidth = 0.22f;
constexpr Color kFlagstones = Rgb(0xD5D0C8);

/// A pavement along z on the east of a road, with the kerb on its west.
void Pavement(MeshBuilder& street, float length) {
  const float y = kPavementLevel / 2;
  // The kerb covers x 3 to 3.22 and the flagstones 3.22 to 4. The faces where they touch are left
  // out, and so are the ends, which meet a junction's corner blocks.
  street.Box({(kRoadWidth + kKerbWidth) / 2, y, 0}, {kKerbWidth, kPavementLevel, length}, kKerb.Lighter(0.4f),
             Sides::kTop | Sides::kLeft);
  street.Box({kPavementMiddle + kKerbWidth / 2, y, 0}, {kPavementWidth - kKerbWidth, kPavementLevel, length},
             kFlagstones, Sides::kTop | Sides::kRight);
}

std::vector<Vec3> Outline(Vec2 size, float y) {
  const Vec2 half = size / 2.0f;
  // The first corner comes again at the end, so that walking from point to point closes the
  // outline.
  return {{-half.x, y, -half.y},
          {-half.x, y, half.y},
          {half.x, y, half.y},
          {half.x, y, -half.y},
          {-half.x, y, -half.y}};
}

/// A slab with a floor plan marked on it.
void AddFoundation(MeshBuilder& plot, Vec2 size) {
  constexpr float kSlabHeight = 0.08f;
  constexpr float kWall = 0.26f;
  const Vec2 half = size / 2.0f - 0.8f;
  // Takes plan coordinates from -1 to 1, whatever the size, to a rectangle 0.8 inside the slab's
  // edge and just above its top.
  const auto at = [&](float x, float z) { return Vec3{x * half.x, kSlabHeight + 0.02f, z * half.y}; };
  plot.Block({0, 0, 0}, {size.x, kSlabHeight, size.y}, kKerb);
  // Starts and ends at x 0.2 either side of the middle, which leaves the doorway open.
  plot.Strip({at(-0.2f, -1), at(-1, -1), at(-1, 1), at(1, 1), at(1, -1), at(0.2f, -1)}, kWall, kBlue);
  plot.Strip({at(-1, 0.1f), at(-0.45f, 0.1f)}, kWall, kBlue);
  plot.Strip({at(-0.1f, 0.1f), at(0.3f, 0.1f), at(0.3f, 1)}, kWall, kBlue);
  plot.Strip({at(0.6f, -0.2f), at(1, -0.2f)}, kWall, kBlue);
  plot.Strip({at(-0.2f, -1), at(-0.2f, -0.6f), at(0.08f, -0.72f), at(0.2f, -1)}, kWall / 2, kBlue);
}

void AddBrickPallet(MeshBuilder& plot) {
  plot.Block({0, 0, 0}, {1.7f, 0.16f, 1.4f}, kWood);
  plot.Block({0, 0.16f, 0}, {1.4f, 0.5f, 1.1f}, kBrickRed);
  plot.Block({-0.2f, 0.66f, 0.15f}, {0.9f, 0.4f, 0.7f}, kCoral);
}

void AddMixer(MeshBuilder& plot) {
  plot.Taper({0, 0, 0}, {1.4f, 0.9f, 1.1f}, {0.8f, 0.4f}, kSlate);
  plot.Push({0, 0.75f, 0.3f}, {-40, 0, 0});
  plot.Lathe({0, 0, 0}, {{0, 0}, {0.8f, 0.25f}, {0.8f, 0.9f}, {0.45f, 1.6f}}, kTruckOrange, 7);
  // Closes the drum's open end; radius and number of sides must match the last ring of the lathe.
  // The pop undoes only the tilt, not the caller's transform.
  plot.Disc({0, 1.6f, 0}, 0.45f, kTyre, 7).Pop();
}

}  // namespace

MeshPtr MakeStretch() {
  MeshBuilder street;
  street.Plane({0, kRoadLevel, 0}, {kRoadWidth, kStretchLength}, kAsphalt);
  street.MirrorX([&] { Pavement(street, kStretchLength); });
  street.MirrorZ([&] {
    // Mirrored, these give four dashes 2.6 apart, also across the middle.
    for (const float z : {1.3f, 3.9f}) street.Plane({0, kPaintLevel, z}, {0.2f, 1.4f}, kButter);
    for (const float x : {-2.2f, -1.1f, 0.0f, 1.1f, 2.2f}) {
      // The bars reach from z 6.25 to 7.75, just short of the end at 8.
      street.Plane({x, kPaintLevel, kStretchLength / 2 - 1}, {0.6f, 1.5f}, kPaintWhite);
    }
  });
  return street.Build();
}

MeshPtr MakeJunction(std::array<bool, 4> open) {
  MeshBuilder junction;
  junction.Plane({0, kRoadLevel, 0}, Vec2{kStreetWidth}, kAsphalt);
  for (int side = 0; side < std::ssize(open); ++side) {
    // `Pavement` builds on the east, which is side 1 and so gets no turn; north gets -90, south 90
    // and west 180.
    junction.Push({0, 0, 0}, {0, (side - 1) * 90, 0});
    // Laid whether or not the side is open, so the four turns make all four corners.
    junction.Block({kPavementMiddle, 0, kPavementMiddle}, {kPavementWidth, kPavementLevel, kPavementWidth},
                   kKerb);
    // Only as long as the road is wide, because the corner blocks fill the rest.
    if (!open[side]) Pavement(junction, kRoadWidth);
    junction.Pop();
  }
  return junction.Build();
}

MeshPtr MakeRoller() {
  MeshBuilder roller;
  // The drum's middle is as high as its radius, so it rests on the ground; at 5.6 wide it fits
  // between kerbs 6 apart.
  roller.Cylinder({-2.8f, 0.8f, 0.9f}, {2.8f, 0.8f, 0.9f}, 0.8f, kSteel);
  roller.Cylinder({-1.2f, 0.6f, -1.4f}, {1.2f, 0.6f, -1.4f}, 0.6f, kTyre);
  roller.BevelBlock({0, 0.7f, -0.8f}, {2, 1, 2.6f}, 0.15f, kMachineYellow)
      .Block({0, 1.7f, -1.1f}, {1.4f, 0.7f, 1.3f}, kGlass);
  return roller.Block({0, 2.4f, -1.1f}, {1.7f, 0.15f, 1.6f}, kMachineYellow).Build();
}

MeshPtr MakePlot(Vec2 size) {
  constexpr float kPegHeight = 0.9f;
  constexpr float kDash = 1.75f;
  const Vec2 taped = size - 2.0f;
  MeshBuilder plot;
  plot.Polygon(RoundedRectangle(size - 0.8f, 1.2f), 0.015f, kLawn);
  plot.Polygon(RoundedRectangle(size - 3.4f, 1.6f), 0.03f, kSand.MixedWith(kClay, 0.22f));

  const std::vector<Vec3> corners = Outline(taped, 0);
  // Five points make four sides. Each side sets only its first corner peg, so no corner gets two.
  for (std::size_t side = 0; side + 1 < corners.size(); ++side) {
    const Vec3& from = corners[side];
    const Vec3 way = corners[side + 1] - from;
    plot.Block(from, {0.3f, kPegHeight, 0.3f}, kWood)
        .Block(from + way / 2.0f, {0.22f, kPegHeight, 0.22f}, kWood);
    // A whole number of dashes is fitted to the side and their length adjusted: 10 long gives 5.7,
    // so 6 dashes of 1.67.
    const int dashes = static_cast<int>(std::round(glm::length(way) / kDash));
    const Vec3 dash = way / static_cast<float>(dashes);
    for (int index = 0; index < dashes; ++index) {
      const Vec3 start = from + dash * static_cast<float>(index) + kUp * (kPegHeight - 0.2f);
      plot.Strip({start, start + dash}, 0.17f, index % 2 == 0 ? kSignalRed : kPaintWhite);
    }
  }

  // The floor plan loses another 0.8 on each side, so a plot has to be more than 8.6 both ways for
  // it to keep its shape.
  AddFoundation(plot, size - 7.0f);
  const Vec2 corner = taped / 2.0f - 1.3f;
  // The push stays in force until the `Pop` at the head of the next statement; anything added
  // between them would land in the pallet's frame.
  AddBrickPallet(plot.Push({corner.x, 0, -corner.y}, {0, 8, 0}));
  AddBrickPallet(plot.Pop().Push({corner.x - 2, 0, -corner.y - 0.1f}, {0, -5, 0}));
  AddMixer(plot.Pop().Push({corner.x, 0, corner.y - 0.3f}, {0, 60, 0}));
  plot.Pop().Lathe({corner.x - 2.2f, 0, corner.y}, {{1.2f, 0}, {0.4f, 0.9f}, {0, 1.05f}}, kSand, 6);
  plot.Block({-corner.x, 0, corner.y - 1.2f}, {1.2f, 0.3f, 3.4f}, kWood.Lighter(0.3f))
      .Block({-corner.x - 0.1f, 0.3f, corner.y - 1.1f}, {0.7f, 0.25f, 3.4f}, kWood.Lighter(0.45f));

  // A board with the picture of a house.
  plot.Push({-taped.x / 2 + 2, 0, -taped.y / 2 - 0.2f}).Block({0, 0, 0.1f}, {0.2f, 1.2f, 0.15f}, kWood);
  // Inside the board's own push, so the tilt applies to the board but not to its post. Both are
  // popped at the end.
  plot.Push({0, 1, 0}, {20, 0, 0})
      .Block({0, 0, 0}, {2, 1.6f, 0.12f}, kBlue)
      .Panel({0, 0.5f, -0.09f}, {0.9f, 0.6f}, kPaintWhite);
  // The gable's foot is at 0.8, the top of the white panel, so together they make the house.
  plot.Face({{-0.7f, 0.8f, -0.09f}, {0, 1.4f, -0.09f}, {0.7f, 0.8f, -0.09f}}, -kForward, kPaintWhite);
  return plot.Pop().Pop().Build();
}

MeshPtr MakeFinishingFrame(Vec2 size) {
  return MeshBuilder().Strip(Outline(size, 0), 0.22f, kGold, 0.14f).Build();
}

}  // namespace pelvaro::streets
