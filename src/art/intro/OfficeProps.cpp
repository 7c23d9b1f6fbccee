/*
 * Builds the room, furniture and view of an office scene out of simple shapes. Each function
 * outside the unnamed namespace fills a builder of its own and returns the finished mesh, or in
 * one case a material, so they can be called in any order. The helpers draw into the caller's
 * builder and leave its transform as they found it. Table, rim and river share the same board
 * measurements, so they fit together when placed at one origin. Flat layers lie a few thousandths
 * apart, because surfaces at equal height would flicker.
 */
#include "art/intro/OfficeProps.h"

#include <cmath>

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Scatter.h"

namespace pelvaro {

using namespace engine;
using namespace palette;

namespace {

using Table = ModelTableShape;

constexpr Color kTeal = Rgb(0x2A9D96);
constexpr float kModelWidth = Table::kColumns * Table::kPitch + 0.1f;
constexpr float kModelDepth = Table::kRows * Table::kPitch + 0.1f;
/// The model with its river.
const Vec3 kBoardCentre{0, 0, Table::kRiverWidth / 2};
const Vec2 kBoardSize{kModelWidth, kModelDepth + Table::kRiverWidth};

/// One arched window with the wall around it, centred on x = 0.
void AddBay(MeshBuilder& mesh, float width) {
  constexpr float kRadius = 0.85f, kSill = 0.55f, kSpring = 2.9f, kTop = 8;
  Figure wall = Arc({0, kSpring}, kRadius, 0, 180, 10);
  // The gold trim has to be laid before the corners are inserted below, while `wall` still holds
  // nothing but the arch.
  for (std::size_t i = 1; i < wall.size(); ++i) {
    mesh.Beam({wall[i - 1], 0}, {wall[i], 0}, {0.12f, 0.12f}, kGold);
  }
  const float side = width / 2;
  // The corners carry on from the arch's left end, up and round to its right end, which leaves the
  // opening cut out of the wall's lower edge.
  wall.insert(wall.end(), {{-side, kSpring}, {-side, kTop}, {side, kTop}, {side, kSpring}});
  mesh.ExtrudeZ(wall, -0.2f, 0, kCream).Block({0, 0, -0.05f}, {width, kSill, 0.24f}, kTeal);
  mesh.Block({0, kSill, 0}, {width, 0.08f, 0.34f}, kGold).Box({0, 4.15f, 0}, {width, 0.3f, 0.1f}, kTeal);
  mesh.MirrorX([&] {
    mesh.Block({(side + kRadius) / 2, 0, -0.1f}, {side - kRadius, kSpring, 0.2f}, kCream);
    mesh.Block({kRadius, kSill, 0}, {0.12f, kSpring - kSill, 0.12f}, kGold);
  });
  // Kept out of the mirroring, since the next bay's left edge is this same seam and would get a
  // second diamond in the same place.
  mesh.Push({side, 3.1f, 0.02f}, {0, 0, 45}).Box({0, 0, 0}, {0.24f, 0.24f, 0.04f}, kCoral).Pop();
}

void AddLegs(MeshBuilder& mesh, Vec3 centre, Vec2 top, float height) {
  mesh.Push(centre).MirrorX([&] {
    mesh.MirrorZ([&] {
      // The legs end 0.1 below the origin, inside the wood of both tops that use them, so no gap
      // shows. The feet are at -height, which must therefore be the distance from the floor to the
      // top.
      mesh.Block({top.x / 2 - 0.15f, -height, top.y / 2 - 0.15f}, {0.16f, height - 0.1f, 0.16f}, kWood);
    });
  });
  mesh.Pop();
}

void AddDeskThings(MeshBuilder& desk) {
  // A cup of coffee, a stack of coins and a pen above the sheet, and a rolled plan below it.
  desk.Smooth().Lathe({-0.33f, 0, -0.78f},
                      {{0.12f, 0}, {0.13f, 0.02f}, {0.06f, 0.02f}, {0.085f, 0.11f}, {0, 0.11f}}, kPaintWhite,
                      16);
  desk.Disc({-0.33f, 0.112f, -0.78f}, 0.07f, Rgb(0x6B4226))
      .Box({-0.43f, 0.07f, -0.78f}, {0.06f, 0.03f, 0.025f}, kPaintWhite);
  for (const Vec3& coins :
       {Vec3{0.38f, 0.05f, -0.8f}, Vec3{0.28f, 0.02f, -0.86f}, Vec3{0.29f, 0.03f, -0.75f}}) {
    // Each vector is the middle of a stack's upper face. Multiplying by {1, 0, 1} drops it to the
    // desk for the foot of the cylinder.
    desk.Cylinder(coins * Vec3{1, 0, 1}, coins, 0.045f, kGold, 12)
        .Ring(coins + kUp * 0.001f, 0.026f, 0.034f, kGold.Darker(0.2f), 12);
  }
  desk.Cylinder({0.12f, 0.02f, -0.84f}, {-0.1f, 0.02f, -0.77f}, 0.016f, kSignalRed, 8);
  desk.Cone({-0.1f, 0.02f, -0.77f}, {-0.16f, 0.02f, -0.751f}, 0.016f, 0, kGold, 8);
  desk.Cylinder({-0.5f, 0.05f, 0.84f}, {0.42f, 0.05f, 0.79f}, 0.05f, Rgb(0x4C8FDB), 12);
  desk.Cylinder({-0.07f, 0.05f, 0.817f}, {-0.01f, 0.05f, 0.813f}, 0.054f, kSignalRed, 12);
}

}  // namespace

MeshPtr OfficeRoomMesh() {
  constexpr float kBay = 2.3f, kTile = 0.8f;
  MeshBuilder room;
  for (int bay = -5; bay <= 3; ++bay) {
    AddBay(room.Push({kBay * static_cast<float>(bay), 0, 0}), kBay);
    room.Pop();
  }
  for (int x = -11; x <= 6; ++x) {
    for (int z = 0; z < 12; ++z) {
      // `x` starts below zero, where an odd sum leaves -1 and not 1, so the test has to compare
      // with 0.
      room.Plane(Vec3{x, 0, z + 0.5f} * kTile, Vec2{kTile}, (x + z) % 2 == 0 ? kCream : kClay.Lighter(0.35f));
    }
  }
  const Color rug = Rgb(0xC9453F);
  room.Plane({0, 0.01f, 4.9f}, {4.8f, 7}, rug).Plane({0, 0.015f, 4.9f}, {4.4f, 6.6f}, kGold);
  return room.Plane({0, 0.02f, 4.9f}, {4.2f, 6.4f}, rug).Build();
}

MeshPtr DesertMesh() {
  constexpr float kDrop = -16;
  MeshBuilder desert;
  desert.Plane({0, kDrop, -300}, {900, 600}, kSand);
  for (unsigned dune = 0; dune < 40; ++dune) {
    Scatter scatter(7, dune);
    const float distance = scatter.Between(50, 320);
    const Vec3 centre{scatter.Between(-0.6f, 0.6f) * distance, kDrop, -distance};
    // Spread and size both grow with distance. At 50 a dune lies within 30 of the middle and has
    // size 10, at 320 within 192 and size 37.
    const float size = 5 + distance * 0.1f;
    desert.Lump(centre, Vec3{1, 0.25f, 0.6f} * size, kSand.MixedWith(kClay, scatter.Between(0, 0.6f)), dune,
                1, 0.12f);
  }
  return desert.Build();
}

MeshPtr PottedPalmMesh() {
  MeshBuilder palm;
  palm.Lathe({0, 0, 0}, {{0.18f, 0}, {0.3f, 0.3f}, {0.24f, 0.5f}, {0.28f, 0.54f}, {0, 0.5f}}, kCoral);
  palm.Cone({0, 0.5f, 0}, {0, 1.6f, 0}, 0.07f, 0.045f, kWood, 6).Around(7, [&] {
    palm.Push({0, 1.6f, 0}, {-30, 0, 0}).Ellipsoid({0, 0, 0.22f}, {0.1f, 0.025f, 0.28f}, kLeaf, 0).Pop();
    // The outer half of a frond starts near the end of the inner one: 0.42 along a rise of 30
    // degrees is 0.21 up and 0.36 out from the trunk's top. From there it tips down.
    palm.Push({0, 1.82f, 0.36f}, {40, 0, 0})
        .Ellipsoid({0, 0, 0.17f}, {0.11f, 0.025f, 0.26f}, kLeaf.Lighter(0.12f), 0)
        .Pop();
  });
  return palm.Build();
}

MeshPtr ModelTableMesh() {
  MeshBuilder table;
  // The wood ends at -0.01, with asphalt, dashes, kerb and plot above it at -0.008, -0.006, -0.003
  // and -0.002. All stay below 0, so what is placed at a plot's centre stands on top.
  table.BevelBox(kBoardCentre - kUp * 0.09f, {kBoardSize.x + 0.24f, 0.16f, kBoardSize.y + 0.24f}, 0.03f,
                 kWood);
  AddLegs(table, kBoardCentre, kBoardSize, Table::kHeight);
  table.Plane({0, -0.008f, 0}, {kModelWidth, kModelDepth}, kAsphalt);
  for (int column = 0; column < Table::kColumns; ++column) {
    for (int row = 0; row < Table::kRows; ++row) {
      table.Push(Table::PlotCentre(column, row));
      table.Block({0, -0.01f, 0}, {Table::kPlot + 0.02f, 0.007f, Table::kPlot + 0.02f}, kKerb);
      table.Plane({0, -0.002f, 0}, Vec2{Table::kPlot - 0.02f}, kSand.MixedWith(kClay, 0.35f).Darker(0.08f))
          .Around(2, [&] {
            // The half turn brings the dashes to the other two sides. Neighbouring plots both draw
            // the street between them, and their dashes coincide because the three offsets are
            // symmetric.
            for (const float dash : {-0.16f, 0.0f, 0.16f}) {
              table.Plane({dash, -0.006f, Table::kPitch / 2}, {0.07f, 0.008f}, kPaintWhite);
              table.Plane({Table::kPitch / 2, -0.006f, dash}, {0.008f, 0.07f}, kPaintWhite);
            }
          });
      table.Pop();
    }
  }
  return table.Build();
}

MeshPtr ModelRimMesh() {
  const Vec2 half = kBoardSize / 2.0f + 0.015f;
  MeshBuilder rim;
  rim.Push(kBoardCentre - kUp * 0.01f);
  // The first corner is repeated at the end to close the loop.
  rim.Strip({{-half.x, 0, -half.y},
             {half.x, 0, -half.y},
             {half.x, 0, half.y},
             {-half.x, 0, half.y},
             {-half.x, 0, -half.y}},
            0.03f, kWhite, 0.025f);
  return rim.Pop().Build();
}

MeshPtr ModelRiverMesh() {
  return MeshBuilder()
      .Plane({0, -0.008f, kBoardSize.y / 2}, {kModelWidth, Table::kRiverWidth}, kWhite)
      .Build();
}

MaterialPtr RippleMaterial() {
  const auto colorAt = [](Vec2 uv) {
    // Both sines run through whole periods from 0 to 1, so the tiles join without a seam. Only
    // crests above 0.8 are lightened: 0.9 gives 0.5 after clamping, and 1 gives the full 0.45 of
    // lightening.
    const float ripple = std::sin(2 * kPi * (3 * uv.y + 0.2f * std::sin(2 * kPi * uv.x)));
    return kWater.Lighter(0.45f * Clamp01(ripple * 5 - 4));
  };
  return MakeMaterial({.texture = Texture::Paint(64, 64, colorAt), .tiling = {12, 1}, .castsShadow = false});
}

MeshPtr DeskMesh(float height, Vec2 paper) {
  const Vec2 top{2.8f, 2.6f};
  MeshBuilder desk;
  desk.BevelBox({0, -0.07f, 0}, {top.x, 0.12f, top.y}, 0.03f, kWood);
  AddLegs(desk, {0, 0, 0}, top, height);
  // The last line belongs at 1.2. The bound lies a little beyond it, so that rounding in the
  // repeated sum can't drop it.
  for (float z = -1.2f; z < 1.25f; z += 0.3f)
    desk.Plane({0, -0.009f, z}, {top.x - 0.1f, 0.008f}, kWood.Darker(0.2f));
  desk.Block({0, -0.01f, 0}, {paper.x + 0.1f, 0.005f, paper.y + 0.1f}, kTeal);
  desk.Push({0, -0.003f, 0}, {0, 2, 0}).Plane({0, 0, 0}, paper, kSand.Lighter(0.4f)).Pop();
  desk.Plane({0, -0.001f, 0}, paper, kPaintWhite);
  // These things have fixed places that ignore `paper`. The saucer reaches to z = -0.65, so a
  // sheet much deeper than 1.3 would run under it.
  AddDeskThings(desk);
  return desk.Build();
}

MeshPtr StampMesh() {
  MeshBuilder stamp;
  stamp.Cylinder({0, 0, 0}, {0, 0.025f, 0}, 0.14f, kSignalRed, 20)
      .Cylinder({0, 0.025f, 0}, {0, 0.07f, 0}, 0.15f, kGold, 20);
  stamp.Smooth().Lathe({0, 0.07f, 0}, {{0.11f, 0}, {0.04f, 0.05f}, {0.035f, 0.15f}}, kWood, 14);
  return stamp.Sphere({0, 0.27f, 0}, 0.075f, kSignalRed, 2).Build();
}

}  // namespace pelvaro
