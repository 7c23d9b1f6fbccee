/*
 * Builds the pieces that lie on the soccer table: team discs, the ball, aiming marks and confetti.
 * Models are shaped level and then turned by `kFaceViewer`, which sends their up to -z, towards
 * the viewer. The ball's centre is at z 0, so the table's surface is at z `kBallRadius` and
 * smaller z is higher. A `DiscKit` makes a team's meshes and materials once, and `Dress` and
 * `AddRing` then share them among its units.
 */
#include "art/soccer/SoccerPieces.h"

#include "art/soccer/PitchPlan.h"
#include "art/soccer/TeamLooks.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace pelvaro {

using namespace engine;
using namespace pitch_plan;

namespace {

/// Stands a level model up in the x-y plane.
const Vec3 kFaceViewer{-90, 0, 0};
constexpr float kDiscHeight = 0.72f;
constexpr float kFlagRadius = kDiscRadius * 0.72f;
constexpr int kFlagPixels = 128;
constexpr int kRoundSides = 32;

// `order` ranks the see-through pieces: 0 for the ring, 1 for the aim circle, 2 for the dots, 3
// for the arrow. The flags' own material takes 4.
MaterialPtr Overlay(int order) {
  return MakeMaterial({.unlit = true, .blend = Blend::Alpha, .doubleSided = true, .order = order});
}

MeshPtr DiscMesh(Color kit) {
  constexpr float r = kDiscRadius;
  constexpr float h = kDiscHeight;
  MeshBuilder disc;
  disc.Push({0, 0, kBallRadius}, kFaceViewer).Smooth();
  // The dark lower rim bulges to 1.13 and comes back to 1.04 at height 0.42, where the kit's
  // colour starts with the same radius, so the two join without a gap.
  disc.Lathe({}, {{r - 0.06f, 0}, {r + 0.03f, 0.1f}, {r + 0.03f, 0.36f}, {r - 0.06f, 0.42f}},
             kit.Darker(0.55f), kRoundSides);
  disc.Lathe({}, {{r - 0.06f, 0.42f}, {r - 0.06f, h - 0.14f}, {r - 0.1f, h - 0.04f}, {r - 0.18f, h}}, kit,
             kRoundSides);
  disc.Disc({0, h, 0}, r - 0.18f, kit.Lighter(0.2f), kRoundSides);
  return disc.Build();
}

MeshPtr RingMesh() {
  constexpr int kDashes = 6;
  MeshBuilder ring;
  ring.Push({}, kFaceViewer)
      .Disc({}, kDiscRadius + 0.5f, kWhite.WithAlpha(0.22f), kRoundSides)
      .Around(kDashes, [&] {
        std::vector<Vec3> dash;
        for (const Vec2& point : Arc({}, kDiscRadius + 0.42f, 0, 40, 5))
          dash.emplace_back(point.x, 0, point.y);
        ring.Strip(dash, 0.17f, kWhite);
      });
  return ring.Build();
}

TexturePtr FlagTexture(int team) {
  Bitmap flag = DrawSprite(TeamFlag(team), kFlagPixels);
  return std::make_shared<Texture>(Texture{flag.width, flag.height, std::move(flag.pixels), false});
}

/// A black pentagon around each corner of an icosahedron.
void AddBallPatches(MeshBuilder& ball) {
  constexpr float kGolden = 1.618f;
  constexpr float kPatchSize = 0.37f;
  // Flat triangles dip below the sphere between their corners. This lift of 2.5% keeps them from
  // sinking into the ball.
  constexpr float kSkin = kBallRadius * 1.025f;
  std::vector<Vec3> corners;
  // Four sign pairs in three arrangements give the twelve corners.
  for (const Vec2& p : {Vec2{1, kGolden}, Vec2{-1, kGolden}, Vec2{1, -kGolden}, Vec2{-1, -kGolden}}) {
    for (const Vec3& corner : {Vec3{0, p}, Vec3{p, 0}, Vec3{p.y, 0, p.x}})
      corners.push_back(Direction(corner));
  }
  for (const Vec3& middle : corners) {
    // Corners of an icosahedron have a positive dot product only with themselves and their five
    // neighbours, so whichever comes first will do. The exact comparison works because both sides
    // come from the same list.
    const Vec3 neighbour =
        *std::ranges::find_if(corners, [&](Vec3 c) { return c != middle && glm::dot(c, middle) > 0; });
    // The part of the neighbour's direction square to `middle`, so that the pentagon's tips point
    // at the neighbours, as on a real ball.
    const Vec3 spoke = Direction(neighbour - middle * glm::dot(neighbour, middle)) * kPatchSize;
    const auto tip = [&](int i) {
      return Direction(middle + glm::angleAxis(static_cast<float>(i) * 2 * kPi / 5, middle) * spoke) * kSkin;
    };
    for (int i = 0; i < 5; ++i) ball.Face({middle * kSkin, tip(i), tip(i + 1)}, middle, Rgb(0x30364A));
  }
}

Object& AddOverlay(Object& table, std::string name, const MeshBuilder& shapes, int order) {
  Object& object = table.AddChild(std::move(name));
  object.Add<Model>(shapes.Build(), Overlay(order));
  return object;
}

}  // namespace

DiscKit::DiscKit(int team, Color kit)
    : _disc(DiscMesh(kit)),
      _flagPanel(MeshBuilder()
                     .Panel({0, 0, kBallRadius - kDiscHeight - 0.02f}, Vec2{2.1f * kFlagRadius}, kWhite)
                     .Build()),
      _ring(RingMesh()),
      _flag(MakeMaterial({.unlit = true, .blend = Blend::Alpha, .texture = FlagTexture(team), .order = 4})),
      _glow(Overlay(0)) {}

void DiscKit::Dress(Object& unit, float turn) const {
  unit.Add<Model>(_disc);
  unit.AddChild("flag").SetLocalAngles({0, 0, turn}).Add<Model>(_flagPanel, _flag);
}

// The ring hangs on the unit and lies 0.06 above the table.
Object& DiscKit::AddRing(Object& unit) const {
  Object& ring = unit.AddChild("selectionCircle", {0, 0, kBallRadius - 0.06f});
  ring.Add<Model>(_ring, _glow);
  return ring;
}

Object& AddBallLook(Object& ball) {
  MeshBuilder mesh;
  mesh.Smooth().Sphere({}, kBallRadius, kWhite, 2);
  AddBallPatches(mesh);
  // The skin sits on a child, so turning the returned object rolls the ball without turning `ball`
  // itself.
  Object& look = ball.AddChild("look").SetLocalAngles({31, 0, 0});
  look.Add<Model>(mesh.Build(), MakeMaterial({.emissive = Rgb(0x101010), .receivesShadow = false}));
  return look;
}

Object& AddAimArrow(Object& table, std::string name) {
  // `grow` pushes the outline outwards on all sides but the tail, which stays at x 0.
  const auto arrow = [](float grow) {
    const float neck = kArrowTip + 0.13f;
    return Figure{
        {0, 0.02f + grow},         {neck + grow, 0.036f + grow},      {neck + grow, 0.085f + 2 * grow},
        {kArrowTip - 2 * grow, 0}, {neck + grow, -0.085f - 2 * grow}, {neck + grow, -0.036f - grow},
        {0, -0.02f - grow}};
  };
  MeshBuilder mesh;
  // The larger white arrow goes first and forms the border. Black only marks the inner one for
  // `Recolor`, which leaves white alone and runs the rest from yellow at the tail to orange at the
  // tip.
  mesh.Push({}, kFaceViewer).Polygon(arrow(0.009f), 0, kWhite).Polygon(arrow(0), 0, kBlack);
  mesh.Recolor([](Vec3 position, Vec3, Color color) {
    return color == kWhite ? color : Rgb(0xFFE14D).MixedWith(Rgb(0xFF5A2B), position.x / kArrowTip);
  });
  return AddOverlay(table, std::move(name), mesh, 3);
}

Object& AddAimCircle(Object& table, std::string name) {
  constexpr float kRadius = 0.31f;
  MeshBuilder mesh;
  mesh.Push({}, kFaceViewer).Disc({}, kRadius, Rgb(0x12304A, 0.3f), 48);
  // Still turned by the push above, which lasts until the builder is done with.
  mesh.Ring({}, kRadius - 0.008f, kRadius, kWhite.WithAlpha(0.8f), 48);
  return AddOverlay(table, std::move(name), mesh, 1);
}

Object& AddAimLine(Object& table, std::string name) {
  constexpr int kDots = 7;
  MeshBuilder mesh;
  mesh.Push({}, kFaceViewer);
  for (int dot = 0; dot < kDots; ++dot) {
    // Runs from 0 to 6/7, so the last dot is at x 1.49, with radius 0.034 and alpha 0.49.
    const float share = static_cast<float>(dot) / kDots;
    mesh.Disc({0.2f + 1.5f * share, 0, 0}, Lerp(0.058f, 0.03f, share), kWhite.WithAlpha(1 - 0.6f * share),
              12);
  }
  return AddOverlay(table, std::move(name), mesh, 2);
}

Object& AddConfetti(Object& table, Vec3 position, float x) {
  // Stays switched off until a caller activates it. `x` gives the side to which the burst flies.
  Object& object = table.AddChild("confetti", position).SetActive(false);
  auto& emitter = object.Add<ParticleEmitter>(ParticleStyle{
      .burst = 140,
      .lifetime = {1.4f, 2.4f},
      .box = {1, 2 * kGoalHalfWidth, 0},
      .direction = {x, 0, -1},
      .spread = 55,
      .speed = {8, 30},
      .gravity = {0, 0, 6},
      .drag = 1.8f,
      .size = {0.35f, 0.6f},
      .sizeOverLife = {1, 1, 1, 0},
      .colors = {Rgb(0xFFD21F), Rgb(0xFF5A4D), Rgb(0x2FA8F5), Rgb(0xA65CF0), kWhite},
      .spin = {200, 600},
      .mesh = MeshBuilder().Panel({}, {1, 0.6f}, kWhite).Build(),
      .material = MakeMaterial({.unlit = true, .castsShadow = false, .doubleSided = true}),
  });
  emitter.hideWhenDone = true;
  return object;
}

}  // namespace pelvaro
