/*
 * Builds the seating as one terrace mesh and two instanced batches, bodies and heads, and later
 * moves those instances to make one end's crowd jump. Build sets up the mesh and the batches, then
 * walks the tiers and offers the places outside the aisles to Seat. Seat leaves some empty and
 * otherwise adds one body, one head and one Fan, so the three lists share an index. Cheer relies
 * on that index to move both parts of a fan together.
 */
#include "art/soccer/Stands.h"

#include "art/soccer/PitchPlan.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"

namespace pelvaro {

using namespace engine;
using namespace pitch_plan;

namespace {

constexpr int kTiers = 7;
constexpr float kTierDepth = 1;
constexpr float kTierRise = 0.42f;
constexpr float kSeatWidth = 0.92f;
constexpr int kSeatsBetweenAisles = 11;
constexpr float kEmptySeats = 0.1f;
constexpr float kFansInColours = 0.6f;
// Here and in MiddleOfTier, x is half the extent along the pitch and y half the extent across it,
// which is world z.
const Vec2 kInnerEdge{kHalfLength + kGoalDepth + 0.6f, kHalfWidth + kBoardThickness + 0.45f};

constexpr Color kApron = Rgb(0x35795A);
constexpr Color kConcourse = Rgb(0x2B4470);
constexpr Color kTierColors[] = {Rgb(0x4A6FB0), Rgb(0x3F62A0)};
constexpr Color kShirts[] = {Rgb(0xFFF6E0), Rgb(0xFF8A70), Rgb(0x8FE0C0),
                             Rgb(0x8FCBFF), Rgb(0xC9A6F5), Rgb(0xFFD45C)};
constexpr Color kHairShade = Rgb(0x7A5A48);
constexpr Color kSkins[] = {Rgb(0xF6CBA4), Rgb(0xE0A877), Rgb(0xA9704A),
                            Rgb(0x8A5A3C), Rgb(0xFFDDBB), Rgb(0xF6CBA4)};

constexpr float kCheerSeconds = 3.5f;
constexpr float kJumpsPerSecond = 2.6f;
constexpr float kJumpHeight = 0.9f;

// The same distance is added to both half extents, so the tiers are nested rectangles. Tier 0 runs
// half a unit outside the inner edge.
Vec2 MiddleOfTier(int tier) { return kInnerEdge + (static_cast<float>(tier) + 0.5f) * kTierDepth; }
float HeightOfTier(int tier) { return static_cast<float>(tier + 1) * kTierRise; }

/// A fan looks along z, and leans back far enough to be a figure when seen from above.
const Vec3 kLean{-38, 0, 0};

// The offset and lean match those in HeadMesh, so a single matrix can place both parts of a fan.
MeshPtr BodyMesh() {
  MeshBuilder body;
  body.Push({0, 0, 0.3f}, kLean, {1, 1, 0.7f}).Smooth();
  return body.Lathe({}, {{0.34f, 0}, {0.41f, 0.38f}, {0.16f, 0.62f}}, kWhite, 6).Build();
}

MeshPtr HeadMesh() {
  MeshBuilder head;
  head.Push({0, 0, 0.3f}, kLean).Smooth();
  head.Lathe({0, 0.55f, 0}, {{0, 0}, {0.26f, 0.14f}, {0.28f, 0.38f}}, kWhite, 7);
  return head.Lathe({0, 0.55f, 0}, {{0.28f, 0.38f}, {0, 0.58f}}, kHairShade, 7).Build();
}

MeshPtr TerraceMesh() {
  MeshBuilder terrace;
  // The path starts and ends at x = 0, which puts its joint in the middle of a straight side
  // instead of at a corner.
  const auto frame = [&](Vec2 half, float width, float base, float height, Color color) {
    terrace.Strip({{0, base, half.y},
                   {half.x, base, half.y},
                   {half.x, base, -half.y},
                   {-half.x, base, -half.y},
                   {-half.x, base, half.y},
                   {0, base, half.y}},
                  width, color, height);
  };
  terrace.MirrorX([&] {
    terrace.Plane({(kHalfLength + kInnerEdge.x) / 2, -0.02f, 0}, {kInnerEdge.x - kHalfLength, 2 * kHalfWidth},
                  kApron);
  });
  terrace.MirrorZ([&] {
    terrace.Plane({0, -0.02f, (kHalfWidth + kInnerEdge.y) / 2}, {2 * kInnerEdge.x, kInnerEdge.y - kHalfWidth},
                  kApron);
  });
  for (int tier = 0; tier < kTiers; ++tier) {
    frame(MiddleOfTier(tier), kTierDepth, HeightOfTier(tier) - kTierRise, kTierRise, kTierColors[tier % 2]);
  }
  // This ring stands on the ground and reaches 9 * 0.42 = 3.78, two rises above the last tier's
  // 2.94.
  frame(MiddleOfTier(kTiers), kTierDepth, 0, HeightOfTier(kTiers + 1), kConcourse.Lighter(0.25f));
  return terrace.Build();
}

}  // namespace

Stands& Stands::Build(Object& level, Color leftEnd, Color rightEnd) {
  Object& object = level.AddChild("stands");
  const MaterialPtr plain = MakeMaterial({.castsShadow = false, .receivesShadow = false});
  object.Add<Model>(TerraceMesh(), plain);
  auto& stands = object.Add<Stands>();
  stands._bodies = object.Add<InstanceBatch>(BodyMesh(), plain);
  stands._heads = object.Add<InstanceBatch>(HeadMesh(), plain);

  for (int tier = 0; tier < kTiers; ++tier) {
    const Vec2 half = MiddleOfTier(tier);
    const float height = HeightOfTier(tier);
    for (int seat = 0; static_cast<float>(seat) * kSeatWidth < half.x - kSeatWidth; ++seat) {
      // Seats 5, 16, 27 and so on stay free. Seats 0 to 4 sit beside their mirrored twins, so the
      // middle block holds ten seats, like the blocks between two aisles.
      if (seat % kSeatsBetweenAisles == kSeatsBetweenAisles / 2) continue;
      const float along = (static_cast<float>(seat) + 0.5f) * kSeatWidth;
      for (const Vec2& side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
        stands.Seat({along * side.x, height, half.y * side.y}, kForward * -side.y, leftEnd, rightEnd);
        if (along < half.y - kSeatWidth / 2)
          stands.Seat({half.x * side.x, height, along * side.y}, kRight * -side.x, leftEnd, rightEnd);
      }
    }
  }
  return stands;
}

void Stands::Seat(Vec3 seat, Vec3 facing, Color leftEnd, Color rightEnd) {
  // The seed is the seat's place in hundredths of a unit, so a fan's looks don't depend on the
  // order in which seats are visited.
  Scatter scatter(static_cast<std::uint32_t>(std::lround(seat.x * 100)),
                  static_cast<std::uint32_t>(std::lround(seat.z * 100)));
  // Leaving before anything is added keeps the indices of bodies, heads and fans in step.
  if (scatter.Next() < kEmptySeats) return;
  // The shifted seat is also what the Fan stores, so a jump starts from and returns to the place
  // where the fan was drawn.
  seat += scatter.InCube() * Vec3{0.08f, 0, 0.08f};
  const Color colours = seat.x < 0 ? leftEnd : rightEnd;
  const Mat4 place = Compose(seat, Facing(facing) * FromAngles({0, scatter.Between(-14, 14), 0}),
                             Vec3{scatter.Between(0.88f, 1.05f)});
  _bodies->Add(place, scatter.Next() < kFansInColours ? colours : kShirts[scatter.Below(std::size(kShirts))]);
  // One skin tone is listed twice, which gives it two chances in six.
  _heads->Add(place, kSkins[scatter.Below(std::size(kSkins))]);
  _fans.push_back({seat, seat.x < 0 ? -1 : 1, scatter.Next()});
}

void Stands::Cheer(int end) {
  const auto jump = [this, end](float t) {
    // Full height until t = 0.75, then a straight fall to 0 at t = 1, so everyone ends exactly on
    // their seat.
    const float vigour = std::min(1.0f, (1 - t) * 4);
    for (int i = 0; i < std::ssize(_fans); ++i) {
      const Fan& fan = _fans[i];
      if (fan.end != end) continue;
      // Each whole step inside the brackets is one hop, and a cheer holds 3.5 * 2.6 = 9.1 of them.
      // The phase, a fraction of a hop, keeps neighbours out of step.
      const float lift = std::abs(std::sin((t * kCheerSeconds * kJumpsPerSecond + fan.phase) * kPi));
      const Vec3 position = fan.seat + kUp * (lift * kJumpHeight * vigour);
      _bodies->At(i).SetPosition(position);
      _heads->At(i).SetPosition(position);
    }
  };
  // With any other easing the hops would speed up or slow down during the cheer.
  Tween().Value(0, 1, kCheerSeconds, jump).Ease(Easing::Linear);
}

}  // namespace pelvaro
