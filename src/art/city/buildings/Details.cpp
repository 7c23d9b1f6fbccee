/*
 * Small parts that several buildings can share, each added to the Mason it is given. The brick
 * parts stack on the blocks that Box answers, while bays, fences and fountains are only paving or
 * trim. Sizes and places are in cells, like the Mason's own.
 */
#include "art/city/buildings/Recipes.h"

namespace pelvaro::recipes {

using namespace engine;
using namespace palette;
using enum Mason::Ridge;

void Chimney(Mason& m, Block stack, Color color) { m.Box(m.Box(stack, color).Above(1), kStone); }

// The first tile course covers the walls; the second is a cell narrower on the east and west, so
// the little ridge runs along z.
void Dormer(Mason& m, int x, int z, int y, Color wall, Color tiles) {
  const Block dormer = m.Box({x, z, 4, 4, 3, y}, wall);
  m.Box(m.Box(dormer.Above(1), tiles).Above(1).Grown(-1, 0), tiles);
  m.South(dormer).Window(1, 1, 2, 2);
}

void Vent(Mason& m, Block deck, int x, int z) {
  const Block housing = m.Box({deck.x + x, deck.z + z, 3, 3, 2, deck.Top()}, Slats(kPaintWhite));
  m.trim.Disc(Vec3{housing.x, housing.Top(), housing.z} + Vec3{1.5f, 0.08f, 1.5f}, 1.1f, kSlate, 8);
}

// The gold core stands one cell inside the corner posts and ends a course below them. The whole
// space is answered, so that a roof can be set on the posts.
Block Belfry(Mason& m, Block below, int height, Color posts) {
  const Block space = below.Above(height);
  m.Corners(space, posts);
  m.Box(space.Grown(-1).Course(0, height - 1), Smooth(kGold));
  return space;
}

// The extra 0.3 makes room for the closing line: three bays are 13.8 wide with lines at 0, 4.5, 9
// and 13.5. The tarmac must come first to lie under the lines.
void ParkingBays(Mason& m, Vec2 corner, int bays) {
  constexpr Vec2 kBay{4.5f, 7};
  m.Pave(corner, {kBay.x * static_cast<float>(bays) + 0.3f, kBay.y}, kTarmac);
  for (int line = 0; line <= bays; ++line) {
    m.Pave(corner + Vec2{kBay.x * static_cast<float>(line), 0}, {0.3f, kBay.y}, kPaintWhite);
  }
}

void Fence(Mason& m, const std::vector<Vec2>& corners) {
  constexpr float kPicketSpacing = 1.5f;
  for (std::size_t side = 0; side + 1 < corners.size(); ++side) {
    const Vec3 from{corners[side].x, 0, corners[side].y};
    const Vec3 to{corners[side + 1].x, 0, corners[side + 1].y};
    m.trim.Beam(from + kUp, to + kUp, {0.2f, 0.35f}, kPaintWhite);
    // The spacing is stretched to fit whole gaps: a side of 10 gets 7 gaps of about 1.43.
    const int gaps = static_cast<int>(std::round(glm::distance(from, to) / kPicketSpacing));
    // Later sides skip their first picket, since the side before ended on that corner.
    for (int picket = side == 0 ? 0 : 1; picket <= gaps; ++picket) {
      const Vec3 foot = Lerp(from, to, static_cast<float>(picket) / static_cast<float>(gaps));
      m.trim.Box(foot + kUp * 0.9f, {0.45f, 1.8f, 0.45f}, kPaintWhite,
                 Sides::kTop | Sides::kRight | Sides::kBack);
    }
  }
}

void Fountain(Mason& m, Vec2 centre, float radius) {
  const Vec3 foot{centre.x, 0, centre.y};
  m.trim.Lathe(foot, {{radius, 0}, {radius, 1}, {radius - 0.6f, 1}, {radius - 0.6f, 0.6f}}, kPaintWhite, 8);
  // The water's edge ends halfway into the 0.6 thick basin wall, which hides it.
  m.trim.Disc(foot + kUp * 0.7f, radius - 0.3f, kWater, 8);
  m.trim.Lathe(foot, {{0.3f, 0.6f}, {0.3f, 2.4f}, {1.1f, 2.8f}, {0, 3.8f}}, kGlass.Lighter(0.4f), 6);
}

}  // namespace pelvaro::recipes
