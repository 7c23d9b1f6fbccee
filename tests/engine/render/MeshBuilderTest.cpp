/*
 * Builds shapes with MeshBuilder and checks the finished triangles by geometry, not by lists of
 * vertices. Measure sums signed volumes and area vectors over a built mesh, and the tests compare
 * them with values worked out by hand. A face turned inside out shifts these sums, and a missing
 * or doubled one shows in the triangle counts.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Measures {
  /// Counts only for a closed mesh, or one whose openings lie in planes through the origin.
  float volume = 0;
  Vec3 area{0};
  bool normalsFollowWinding = true;
};

// Each triangle spans a tetrahedron with the origin, of signed volume dot(a, area) / 3. Over a
// closed mesh wound outwards these add up to the enclosed volume, and wound inwards to its
// negative. The area vectors of a closed mesh cancel to zero.
Measures Measure(const MeshBuilder& builder) {
  const MeshPtr mesh = builder.Build();
  Measures measures;
  for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
    const auto corner = [&](int n) { return mesh->Vertices().at(mesh->Indices()[i + n]); };
    const Vec3 a = corner(0).position;
    const Vec3 area = glm::cross(corner(1).position - a, corner(2).position - a) / 2.f;
    measures.volume += glm::dot(a, area) / 3;
    measures.area += area;
    for (int n = 0; n < 3; ++n) {
      // Smooth normals lean away from their flat facets, so up to about 37 degrees is let through.
      measures.normalsFollowWinding &= glm::dot(glm::normalize(area), corner(n).normal) > 0.8f;
    }
  }
  return measures;
}

const Vec3 kOrigin{0};
const Vec3 kSize{2, 3, 4};
// An L of area 2 * 1 + 1 * 1 = 3: extruded over a length of 2 it holds 6.
const Figure kEll{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const Figure kEllBackwards(kEll.rbegin(), kEll.rend());

TEST(MeshBuilder, SolidsFaceOutwardsHoweverTheyArePlaced) {
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    float volume;
    int triangles;
  };
  using B = MeshBuilder;
  // Round shapes count as polygons: 12 corners on a radius of 1 enclose 12 / 2 * sin(30 degrees) =
  // 3, so a cylinder of length 2 holds 6.
  const Case cases[] = {
      {"box",
       [](B& b) {
         b.Box({5, 1, 2}, kSize, kWhite);
       },
       24, 12},
      {"block", [](B& b) { b.Block(kOrigin, kSize, kWhite); }, 24, 10},
      {"bevel box",
       [](B& b) {
         b.BevelBox({1, 1, 1}, kSize, 0.2f, kWhite);
       },
       23.32f, 44},
      {"bevel block", [](B& b) { b.BevelBlock(kOrigin, kSize, 0.2f, kWhite); }, 23.77f, 18},
      {"pyramid", [](B& b) { b.Taper(kOrigin, kSize, Vec2(0), kWhite); }, 8, 4},
      {"wedge", [](B& b) { b.Wedge(kOrigin, kSize, kWhite); }, 12, 6},
      {"roof", [](B& b) { b.Roof(kOrigin, kSize, kWhite); }, 12, 6},
      {"beam",
       [](B& b) {
         b.Beam({1, 1, 1}, {4, 5, 1}, {1, 2}, kWhite);
       },
       10, 12},
      {"cylinder",
       [](B& b) {
         b.Cylinder({1, 2, 0}, {1, 0, 0}, 1, kWhite, 12);
       },
       6, 44},
      {"cylinder open at its start",
       [](B& b) {
         b.Cylinder(kOrigin, {0, 2, 0}, 1, kWhite, 12, Ends::OnlyTo);
       },
       6, 34},
      {"cone",
       [](B& b) {
         b.Smooth().Cone({1, 1, 0}, {1, 1, 3}, 1, 0, kWhite, 12);
       },
       3, 22},
      {"sphere",
       [](B& b) {
         b.Smooth().Sphere({1, 2, 3}, 1, kWhite);
       },
       3.66f, 80},
      {"lathe",
       [](B& b) {
         b.Lathe(kUp, {{0, 0}, {1, 1}, {0, 2}}, kWhite, 12);
       },
       2, 24},
      {"extrude x", [](B& b) { b.ExtrudeX(kEll, 1, 3, kWhite); }, 6, 20},
      {"extrude y", [](B& b) { b.ExtrudeY(kEllBackwards, 3, 1, kWhite); }, 6, 20},
      {"extrude x open at its start", [](B& b) { b.ExtrudeX(kEll, 0, 2, kWhite, Ends::OnlyTo); }, 6, 16},
      {"extrude y open at its start, downwards", [](B& b) { b.ExtrudeY(kEll, 0, -2, kWhite, Ends::OnlyTo); },
       6, 16},
      {"extrude z", [](B& b) { b.ExtrudeZ(kEll, 1, 3, kWhite); }, 6, 20},
      {"kerb",
       [](B& b) {
         b.Strip({{1, 0, 1}, {5, 0, 1}, {5, 0, 4}}, 1, kWhite, 2);
       },
       14, 16},
      {"append", [](B& b) { b.Append(*B().Box(kUp, kSize, kWhite).Build()); }, 24, 12},
  };
  for (const Case& shape : cases) {
    // The last two scales mirror the shape. Unless the builder turns the triangles back, their
    // winding reverses and the volume comes out negative.
    for (const Vec3& scale : {Vec3(1), Vec3(-1, 1, 1), Vec3(1, 1.2f, -0.9f)}) {
      SCOPED_TRACE(shape.name);
      MeshBuilder builder;
      // No offset here, since openings have to stay in planes through the origin.
      shape.add(builder.Push(kOrigin, {20, 50, 10}, scale));
      const Measures measures = Measure(builder);
      EXPECT_NEAR(measures.volume, shape.volume * std::abs(scale.x * scale.y * scale.z), 0.02f);
      EXPECT_TRUE(measures.normalsFollowWinding);
      EXPECT_EQ(builder.TriangleCount(), shape.triangles);
    }
  }
}

TEST(MeshBuilder, SurfacesFaceTheWayTheyPromise) {
  using B = MeshBuilder;
  const std::vector<Vec3> loop{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {0, 0, 0}};
  // The second value is the expected area vector: the ring has 3 * (2 * 2 - 1) = 9, facing up.
  // Face is given corners that wind towards -z and has to turn them.
  const std::pair<B, Vec3> cases[] = {
      {B().Plane(kOrigin, {2, 3}, kWhite), {0, 6, 0}},
      {B().Panel(kOrigin, {2, 3}, kWhite), {0, 0, -6}},
      {B().Panel(kOrigin, {2, 3}, kWhite, kRight), {6, 0, 0}},
      {B().Polygon(kEllBackwards, 1, kWhite), {0, 3, 0}},
      {B().Polygon(RoundedRectangle({2, 4}, 1), 1, kWhite), {0, 7, 0}},
      {B().Disc(kOrigin, 1, kWhite, 12), {0, 3, 0}},
      {B().Ring(kOrigin, 1, 2, kWhite, 12), {0, 9, 0}},
      {B().Strip(loop, 1, kWhite), {0, 16, 0}},
      {B().Face({kOrigin, kUp, kRight}, kForward, kWhite), {0, 0, 0.5f}},
      {B().Box(kOrigin, kSize, kWhite, Sides::kLeft | Sides::kFront), {-12, 0, 6}},
  };
  for (const auto& surface : cases) {
    SCOPED_TRACE(&surface - cases);
    EXPECT_LT(glm::distance(Measure(surface.first).area, surface.second), 0.01f);
    EXPECT_TRUE(Measure(surface.first).normalsFollowWinding);
  }
}

TEST(MeshBuilder, ALumpHasNoCracks) {
  for (const int detail : {0, 1, 2}) {
    const Measures lump = Measure(MeshBuilder().Lump(kOrigin, kSize, kWhite, 7, detail));
    // A gap between facets would leave a remainder here.
    EXPECT_LT(glm::length(lump.area), 0.001f);
  }
}

TEST(MeshBuilder, PlacingsNestAndEnd) {
  MeshBuilder builder;
  // The outer quarter turn takes the inner offset of 5 from z to x, so the box centre lies at x =
  // 15. Its length of 4 now runs along x and ends at 17.
  builder.Push({10, 0, 0}, {0, 90, 0}).Push({0, 0, 5}).Box(kOrigin, kSize, kWhite).Pop().Pop();
  builder.Box(kOrigin, Vec3(1), kWhite);
  const Bounds bounds = builder.Build()->LocalBounds();
  EXPECT_LT(glm::distance(bounds.max, Vec3(17, 1.5f, 1)), 0.001f);
  EXPECT_FLOAT_EQ(bounds.min.x, -0.5f);
  EXPECT_THROW(builder.Pop(), std::logic_error);
}

}  // namespace
