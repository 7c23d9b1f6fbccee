/*
 * Builds the soccer table's ground, boards and goals as meshes, and draws small pictures of the
 * pitch as SVG text. Most shapes are made for the +x side only and mirrored, so whatever lies on
 * the middle line is added outside the mirror to avoid doubling it. The mesh and the picture of a
 * turf read the same row of `kStyles`, which keeps their colours alike. Flat figures give x and y,
 * and their y becomes z on the level ground.
 */
#include "art/soccer/Pitch.h"

#include <fmt/format.h>

#include "art/soccer/PitchPlan.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro {

using namespace engine;
using namespace pitch_plan;

namespace {

// Colours are plain numbers because they go both into `Rgb` and, as six hex digits, into the SVG.
struct TurfStyle {
  std::uint32_t light;
  std::uint32_t dark;
  /// Stripes have one row; more make a chequer.
  int rows;
};
// Indexed without a check, so a style must be from 0 to `kPitchStyles` - 1. Raising that count
// without a new entry here would give a style with no rows and so no ground.
constexpr TurfStyle kStyles[kPitchStyles] = {
    {0x74C84E, 0x63B944, 1}, {0x4FBF6B, 0x42AE5E, 8}, {0xEFC879, 0xE4B865, 1}, {0x36B9B0, 0x2BA9A2, 8}};
constexpr int kStripes = 14;

constexpr Color kChalk = Rgb(0xF8FCF2);
constexpr Color kNet = Rgb(0xE9F1F5);
constexpr Color kBoardTop = Rgb(0xFFF6E0);
constexpr Color kBoardColors[] = {Rgb(0x2FA8F5), Rgb(0xFFB81C), Rgb(0xF26B2B), Rgb(0xA65CF0)};
constexpr float kLineWidth = 0.17f;
// Keeps the chalk just above the grass, as two surfaces at one height would flicker.
constexpr float kLineLift = 0.015f;
constexpr float kBoardHeight = 0.85f;
constexpr float kGoalHeight = 2;

void ChalkLine(MeshBuilder& turf, const Figure& points) {
  std::vector<Vec3> line;
  for (const Vec2& point : points) line.emplace_back(point.x, kLineLift, point.y);
  turf.Strip(line, kLineWidth, kChalk);
}

void ChalkHalf(MeshBuilder& turf) {
  constexpr float x = kHalfLength - 0.25f;
  constexpr float z = kHalfWidth - 0.3f;
  constexpr float cut = kCornerCut - 0.1f;
  // Starts and ends at x = 0, so that the mirrored half closes the outline.
  ChalkLine(turf, {{0, z}, {x - cut, z}, {x, z - cut}, {x, cut - z}, {x - cut, -z}, {0, -z}});
  ChalkLine(turf, {{x, 6.2f}, {x - 5.6f, 6.2f}, {x - 5.6f, -6.2f}, {x, -6.2f}});
  ChalkLine(turf, {{x, 4.2f}, {x - 2.3f, 4.2f}, {x - 2.3f, -4.2f}, {x, -4.2f}});
  // The arc meets the penalty box exactly: its ends lie 3.2 * cos(120°) = -1.6 from the spot, and
  // the box line is 5.6 - 4 = 1.6 away.
  ChalkLine(turf, Arc({x - 4, 0}, 3.2f, 120, 240, 14));
  turf.Disc({x - 4, kLineLift, 0}, 0.2f, kChalk, 12);
}

void AddBoard(MeshBuilder& table, Vec2 from, Vec2 to, int panels, int firstColor) {
  for (int panel = 0; panel < panels; ++panel) {
    // Neighbouring panels share the point between them, so no gap opens along the board.
    const auto at = [&](int step) {
      const Vec2 point = Lerp(from, to, static_cast<float>(step) / static_cast<float>(panels));
      return Vec3{point.x, kBoardHeight / 2, point.y};
    };
    const Color color = kBoardColors[(firstColor + panel) % std::size(kBoardColors)];
    table.Beam(at(panel), at(panel + 1), {kBoardThickness, kBoardHeight}, color);
  }
  table.Beam({from.x, kBoardHeight, from.y}, {to.x, kBoardHeight, to.y}, {kBoardThickness * 0.5f, 0.12f},
             kBoardTop);
}

/// A quarter of the boards, with its corner flag.
void AddBoardQuarter(MeshBuilder& table) {
  // The plan measures to the boards' inner faces, but beams are placed by their middle, hence half
  // a thickness more.
  constexpr float x = kHalfLength + kBoardThickness / 2;
  constexpr float z = kHalfWidth + kBoardThickness / 2;
  // 0.3 is close to 1 - 1/√2, which sets the slanted board half a thickness out as well.
  constexpr float cut = kCornerCut + kBoardThickness * 0.3f;
  AddBoard(table, {0, z}, {x - cut, z}, 4, 0);
  AddBoard(table, {x - cut, z}, {x, z - cut}, 1, 0);
  // Stops at the goal's half width and leaves the mouth open. Starting at colour 1 sets it off
  // from the corner panel, which has colour 0.
  AddBoard(table, {x, z - cut}, {x, kGoalHalfWidth}, 2, 1);
  for (const Vec2& joint : {Vec2{x - cut, z}, Vec2{x, z - cut}}) {
    table.Cylinder({joint.x, 0, joint.y}, {joint.x, kBoardHeight + 0.15f, joint.y}, 0.33f, kBoardTop);
  }
  table.Cylinder({x, 0, z}, {x, 2.2f, z}, 0.06f, kChalk, 6);
  table.Cone({x, 1.9f, z}, {x + 0.7f, 1.9f, z + 0.5f}, 0.3f, 0, Rgb(0xFF5A4D), 4);
}

void AddGoal(MeshBuilder& table) {
  constexpr float front = kHalfLength + 0.2f;
  constexpr float back = kHalfLength + kGoalDepth;
  constexpr float side = kGoalHalfWidth + 0.15f;
  constexpr float backHeight = 1.35f;
  constexpr float ridge = back - 0.5f;
  const Vec2 cord{0.045f};
  table.Cylinder({front, kGoalHeight, -side}, {front, kGoalHeight, side}, 0.19f, kChalk);
  table.Beam({back, 0.1f, -side}, {back, 0.1f, side}, Vec2{0.2f}, kChalk);
  // Only the side frames are mirrored; the bars and cords that run the whole width are added once.
  table.MirrorZ([&] {
    table.Cylinder({front, 0, side}, {front, kGoalHeight, side}, 0.21f, kChalk);
    table.Sphere({front, kGoalHeight, side}, 0.26f, kChalk);
    table.Beam({front, kGoalHeight, side}, {ridge, backHeight, side}, Vec2{0.14f}, kChalk);
    table.Beam({ridge, backHeight, side}, {back, 0, side}, Vec2{0.14f}, kChalk);
    table.Beam({front, 0.1f, side}, {back, 0.1f, side}, Vec2{0.2f}, kChalk);
    for (const float height : {0.5f, 0.9f, 1.3f})
      table.Beam({front, height, side}, {ridge, height, side}, cord, kNet);
  });

  constexpr int kCordsAcross = 16;
  // Skips 0 and 16, where the cords would lie inside the side beams.
  for (int i = 1; i < kCordsAcross; ++i) {
    const float z = Lerp(-side, side, static_cast<float>(i) / kCordsAcross);
    table.Beam({front, kGoalHeight, z}, {ridge, backHeight, z}, cord, kNet);
    table.Beam({ridge, backHeight, z}, {back, 0, z}, cord, kNet);
  }
  // Starts at 0.25 because the crossbar is at 0. The point holds x and height: a share of 0.5
  // gives (17.35, 1.675), from which a cord crosses the roof and one drops down each side.
  for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
    const Vec2 point = Lerp(Vec2{front, kGoalHeight}, Vec2{ridge, backHeight}, share);
    table.Beam({point, -side}, {point, side}, cord, kNet);
    table.MirrorZ([&] { table.Beam({point, side}, {point.x, 0, side}, cord, kNet); });
  }
}

}  // namespace

MeshPtr TurfMesh(int style) {
  const auto& [light, dark, rows] = kStyles[style];
  MeshBuilder turf;
  const Vec2 half{kHalfLength, kHalfWidth};
  const Vec2 patch = half * 2.0f / Vec2{kStripes, rows};
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    for (int row = 0; row < rows; ++row) {
      // The half step finds the middle of a patch. Stripes are 32.4 / 14 = 2.31 wide, so the first
      // is centred at -15.04.
      const Vec2 centre = patch * (Vec2{stripe, row} + 0.5f) - half;
      turf.Plane({centre.x, 0, centre.y}, patch, Rgb((stripe + row) % 2 ? dark : light));
    }
  }
  turf.MirrorX([&, dark = dark] {
    // The floor inside the goal, from the goal line at 16.2 to the back at 18.8.
    turf.Plane({kHalfLength + kGoalDepth / 2, 0, 0}, {kGoalDepth, 2 * kGoalHalfWidth + 0.3f},
               Rgb(dark).Darker(0.18f));
    ChalkHalf(turf);
  });
  // Ends at 9.3 on both sides, where the outlines from `ChalkHalf` begin.
  ChalkLine(turf, {{0, 0.3f - kHalfWidth}, {0, kHalfWidth - 0.3f}});
  turf.Ring({0, kLineLift, 0}, 3 - kLineWidth, 3, kChalk, 56).Disc({0, kLineLift, 0}, 0.26f, kChalk, 12);
  return turf.Build();
}

Sprite TurfPicture(int style) {
  const auto& [light, dark, rows] = kStyles[style];
  std::string svg = fmt::format(
      R"(<svg viewBox="0 0 180 120" width="180" height="120"><rect x="2" y="2" width="176" height="116" rx="12" fill="#{:06X}"/>)",
      light);
  // Half as many rows as the mesh, rounded up: 1 stays 1 and 8 becomes 4.
  const int pictureRows = (rows + 1) / 2;
  for (int stripe = 0; stripe < 8; ++stripe) {
    // Draws just the dark patches over the light ground. With one row, odd stripes start past the
    // end and stay light. With four, stripe 3 starts at row 1, which is at x 70, y 35 and 25 high.
    for (int row = stripe % 2; row < pictureRows; row += 2) {
      svg += fmt::format(R"(<rect x="{}" y="{}" width="20" height="{}" fill="#{:06X}"/>)", 10 + 20 * stripe,
                         10 + 100 / pictureRows * row, 100 / pictureRows, dark);
    }
  }
  return svg +
         R"(<g fill="none" stroke="#F8FCF2" stroke-width="2.5">)"
         R"(<path d="M10 10H170V110H10ZM90 10V110M10 32H36V88H10M170 32H144V88H170"/><circle cx="90" cy="60" r="16"/></g>)"
         R"(<rect x="2" y="2" width="176" height="116" rx="12" fill="none" stroke="#4A2C1A" stroke-width="3"/></svg>)";
}

Sprite HalfPitchPicture(const std::vector<Vec2>& spots) {
  std::string svg =
      R"(<svg viewBox="0 0 128 128" width="128" height="128"><rect x="2" y="2" width="124" height="124" rx="12" fill="#74C84E"/>)"
      R"(<path d="M26 4H45V124H26ZM64 4H83V124H64ZM102 4H119V124H102Z" fill="#63B944"/>)"
      R"(<path d="M10 10H119V118H10ZM10 32H44V96H10M119 46A18 18 0 0 0 119 82" fill="none" stroke="#F8FCF2" stroke-width="2"/>)"
      R"(<rect x="2" y="2" width="124" height="124" rx="12" fill="none" stroke="#4A2C1A" stroke-width="3"/>)";
  for (const Vec2& spot : spots) {
    // The halfway line is at 119, so spots on the left half have a negative x, and y is turned
    // over because SVG counts downwards. A spot at (-10, 2) lands on (53, 49.6). The first is
    // found by its address, so another spot at the same place still comes out white.
    svg += fmt::format(
        R"(<circle cx="{:.1f}" cy="{:.1f}" r="8.5" fill="{}" stroke="#4A2C1A" stroke-width="2.5"/>)",
        119 + spot.x * 6.6f, 64 - spot.y * 7.2f, &spot == spots.data() ? "#FFC928" : "#FFFFFF");
  }
  return svg + "</svg>";
}

MeshPtr BoardsAndGoalsMesh() {
  MeshBuilder table;
  table.MirrorX([&] {
    table.MirrorZ([&] { AddBoardQuarter(table); });
    // Outside `MirrorZ`, because `AddGoal` already mirrors its own sides.
    AddGoal(table);
  });
  return table.Build();
}

}  // namespace pelvaro
