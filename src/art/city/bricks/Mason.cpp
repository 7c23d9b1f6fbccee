/*
 * Turns building shapes into painted cells, and collects trim and props beside them until Finish
 * hands everything over as one design. Shapes simply overwrite each other, so the order of calls
 * decides which paint shows. Many of them answer a block, which the next shape can stand on or
 * shrink from. Bricks are set in whole cells of the grid; trim is given in cells too and scaled by
 * the frame that the constructor pushes.
 */
#include "art/city/bricks/Mason.h"

#include <cmath>

#include "art/Palette.h"
#include "art/city/bricks/BrickMesh.h"

namespace pelvaro {
namespace {

using namespace engine;

// The height of the grid on every lot. Bricks above it are left out by Brickwork::Set, while trim
// may rise higher.
constexpr int kMostCourses = 80;
/// In cells, from one layer of paving to the next.
constexpr float kPavingLift = 0.06f;

template <class Visit>
void ForEachCell(Block block, Visit&& visit) {
  for (int y = block.y; y < block.Top(); ++y) {
    for (int z = block.z; z < block.z + block.depth; ++z) {
      for (int x = block.x; x < block.x + block.width; ++x) visit(Cell{x, y, z});
    }
  }
}

bool Covers(Block block, Cell cell) {
  return cell.x >= block.x && cell.z >= block.z && cell.x < block.x + block.width &&
         cell.z < block.z + block.depth;
}

// A block less than three cells wide or deep has no inside, so all of it is rim.
bool IsOnRim(Block block, Cell cell) { return !Covers(block.Grown(-1), cell); }

/// Every other row of tiles is a shade lighter.
Color TileRow(Color tiles, int step) { return step % 2 == 0 ? tiles : tiles.Lighter(0.15f); }

Block Around(Vec2 centre, float radius, int y, int height) {
  const glm::ivec2 least = glm::round(centre - radius);
  const glm::ivec2 size = glm::ivec2(glm::round(centre + radius)) - least;
  return {least.x, least.y, size.x, size.y, height, y};
}

Block Narrowed(Block block, Mason::Ridge ridge, int across, int along) {
  return ridge == Mason::Ridge::AlongX ? block.Grown(-along, -across) : block.Grown(-across, -along);
}

}  // namespace

// Needs the trim that Mason::Finish builds; before that the pointer is empty.
MeshPtr BuildingDesign::FinishedMesh() const {
  auto mesh = std::make_shared<Mesh>(MeshOf(bricks));
  mesh->Append(WithoutPattern(*trim));
  return mesh;
}

// A lot 16 units wide becomes 32 cells. The frame pushed here moves the trim's origin to the
// grid's corner and stays in place until Finish.
Mason::Mason(Vec2 lotSize) {
  const glm::ivec2 cells = glm::round(lotSize / Brickwork::kCellSize);
  _design.bricks = Brickwork({cells.x, kMostCourses, cells.y});
  trim.Push(_design.bricks.ToLocal({0, 0, 0}), {0, 0, 0}, Vec3{Brickwork::kCellSize});
}

// Ends the Mason's work: it pops the constructor's frame and moves the design out. Every other
// Push must have been popped by now, or the wrong frame would go.
BuildingDesign Mason::Finish() {
  _design.trim = trim.Pop().Build();
  return std::move(_design);
}

Block Mason::Box(Block block, Paint paint) {
  ForEachCell(block, [&](Cell cell) { _design.bricks.Set(cell, paint); });
  return block;
}

void Mason::Carve(Block block) {
  ForEachCell(block, [&](Cell cell) { _design.bricks.Clear(cell); });
}

void Mason::Corners(Block block, Paint paint) {
  for (const int x : {block.x, block.x + block.width - 1}) {
    for (const int z : {block.z, block.z + block.depth - 1}) Box({x, z, 1, 1, block.height, block.y}, paint);
  }
}

void Mason::Rim(Block block, Paint paint) {
  ForEachCell(block, [&](Cell cell) {
    if (IsOnRim(block, cell)) _design.bricks.Set(cell, paint);
  });
}

// Where there is no answer the cell stays as it was; it is not cleared.
void Mason::Sculpt(Block bounds, const std::function<std::optional<Paint>(Vec3)>& paintAt) {
  ForEachCell(bounds, [&](Cell cell) {
    if (const auto paint = paintAt(Vec3(cell) + 0.5f)) _design.bricks.Set(cell, *paint);
  });
}

// Runs from `radius` in the lowest course to `topRadius` in the highest: 3 to 1 over three courses
// gives 3, 2 and 1. The answer is the square box around the wider radius, not the cells that were
// filled.
Block Mason::Round(Vec2 centre, int y, int height, float radius, float topRadius, Paint paint) {
  const Block bounds = Around(centre, std::max(radius, topRadius), y, height);
  ForEachCell(bounds, [&](Cell cell) {
    // The max keeps a single course from dividing by zero; it takes the lower radius.
    const float climbed = static_cast<float>(cell.y - y) / static_cast<float>(std::max(height - 1, 1));
    // Radii come in whole cells, which keeps the faces large.
    const float reach = std::round(Lerp(radius, topRadius, climbed)) + 0.1f;
    if (glm::distance(Vec2{cell.x, cell.z} + 0.5f, centre) < reach) _design.bricks.Set(cell, paint);
  });
  return bounds;
}

void Mason::Dome(Vec2 centre, int y, float radius, float height, Paint paint) {
  for (int course = 0; static_cast<float>(course) < height; ++course) {
    // Measured at the middle of the course. Radius 4 and height 2 give reaches of 3.87 and 2.65,
    // which Round makes 4 and 3.
    const float climbed = (static_cast<float>(course) + 0.5f) / height;
    const float reach = radius * std::sqrt(1 - climbed * climbed);
    Round(centre, y + course, 1, reach, reach, paint);
  }
}

// The first step is one cell larger than the walls all round, which makes the eaves. Each further
// step loses `run` cells on both slopes until nothing is left: walls 10 deep with an even pitch
// give steps 12, 10, 8, 6, 4 and 2 deep.
void Mason::Gable(Block walls, Ridge ridge, Color tiles, Paint gable, Pitch pitch) {
  Block step = walls.Above(pitch.rise).Grown(1);
  for (int index = 0; step.width > 0 && step.depth > 0; ++index) {
    // One cell more than the next step draws in, so the tiles reach under that step and leave no
    // gap to the filling.
    const Block under = Narrowed(step, ridge, pitch.run + 1, 0);
    ForEachCell(step, [&](Cell cell) {
      if (!Covers(under, cell)) _design.bricks.Set(cell, TileRow(tiles, index));
    });
    // Drawn in by one along the ridge, the filling is flush with the walls and the tiles overhang
    // it.
    Box(Narrowed(under, ridge, 0, 1), gable);
    step = Narrowed(step, ridge, pitch.run, 0).Above(pitch.rise);
  }
}

Block Mason::Hip(Block walls, Color tiles, Pitch pitch, int steps) {
  Block last = walls;
  Block step = walls.Above(pitch.rise).Grown(1);
  for (int index = 0; index < steps && step.width > 0 && step.depth > 0; ++index) {
    last = Box(step, TileRow(tiles, index));
    step = step.Grown(-pitch.run).Above(pitch.rise);
  }
  return last;
}

// The parapet is a new course on top, but the deck repaints the walls' own top course inside the
// rim. So the deck's Top() is still that of the walls.
Block Mason::Flat(Block walls, Paint parapet, Paint deck) {
  Rim(walls.Above(1), parapet);
  return Box(walls.Course(walls.height - 1).Grown(-1), deck);
}

// The inset follows a quarter of an ellipse: with a half span and a height of 5 the lowest course
// draws in by 0 and the highest by 3.
void Mason::Vault(Block walls, Ridge ridge, int height, Paint skin, Paint ends) {
  const float halfSpan = static_cast<float>(ridge == Ridge::AlongX ? walls.depth : walls.width) / 2;
  const auto insetAt = [&](int course) {
    const float climbed = Clamp01((static_cast<float>(course) + 0.5f) / static_cast<float>(height));
    return static_cast<int>(std::round(halfSpan * (1 - std::sqrt(1 - climbed * climbed))));
  };
  for (int course = 0; course < height; ++course) {
    const Block layer = walls.Course(walls.height + course);
    Box(Narrowed(layer, ridge, insetAt(course), 0), skin);
    // The skin must reach in as far as the next course begins, and be at least one cell thick, or
    // the ends' paint would show through the roof.
    Box(Narrowed(layer, ridge, std::max(insetAt(course + 1), insetAt(course) + 1), 0), ends);
  }
}

void Mason::Battlements(Block walls, Paint paint) {
  const Block crown = walls.Above(1);
  // Counting from the nearer corner makes both halves mirror each other: a side of 10 gets two up,
  // two down, two up, two down, two up. Across a side the offset counts as 0, so only the position
  // along it decides.
  const auto isMerlon = [](int offset, int length) { return std::min(offset, length - 1 - offset) % 4 < 2; };
  ForEachCell(crown, [&](Cell cell) {
    if (IsOnRim(crown, cell) && isMerlon(cell.x - crown.x, crown.width) &&
        isMerlon(cell.z - crown.z, crown.depth)) {
      _design.bricks.Set(cell, paint);
    }
  });
}

void Mason::Flag(Vec3 foot, Color color, float height) {
  trim.Block(foot, {0.35f, height, 0.35f}, palette::kPaintWhite).Push(foot + kUp * height);
  trim.ExtrudeZ({{0, 0}, {3.6f, -1.1f}, {0, -2.4f}}, -0.08f, 0.08f, color).Pop();
}

void Mason::Pave(Vec2 corner, Vec2 size, Color color) {
  // Layers start at 1 to clear the ground, and go one above the highest earlier paving they
  // overlap, so the surfaces never share a height. Paving that overlaps nothing stays at 0.06
  // cells.
  Paving paving{{corner, corner + size}, 1};
  for (const Paving& earlier : _pavings) {
    if (!earlier.area.Within(paving.area).IsEmpty()) paving.layer = std::max(paving.layer, earlier.layer + 1);
  }
  const Vec2 centre = paving.area.Centre();
  trim.Plane({centre.x, static_cast<float>(paving.layer) * kPavingLift, centre.y}, size, color);
  _pavings.push_back(paving);
}

void Mason::Place(Prop prop, std::initializer_list<Vec2> places) {
  for (const Vec2& place : places) Park(prop, place);
}

void Mason::Hedge(Vec2 corner, Vec2 size) {
  Park(Prop::Hedge, corner + size / 2.0f);
  // Relies on Park having just added the hedge as the last prop. Props are scaled in world units,
  // not cells.
  _design.props.back().scale = {size.x * Brickwork::kCellSize, 1, size.y * Brickwork::kCellSize};
}

void Mason::Park(Prop prop, Vec2 place, Color tint, float turn) {
  _design.props.push_back({prop, _design.bricks.ToLocal({place.x, 0, place.y}), Vec3{1}, turn, tint});
}

}  // namespace pelvaro
