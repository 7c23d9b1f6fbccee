/*
 * Supplies a particle style for rain, a tinted pane with running drops, and a whirlwind of
 * spinning bands amid two clouds of particles. The pane and the whirlwind are each built once as a
 * parent with children, and a component on the parent then poses those children on each frame.
 * Both components work out the pose from the scaled clock and the child's index and store nothing
 * between frames, so the order of the children matters.
 */
#include "art/live/Weather.h"

#include <cmath>
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr Color kDust = Rgb(0xE6BC7C);

/// Each child lands somewhere, clings, and runs down faster and faster as it dries.
class Drops : public Component {
  void OnFrame() override {
    const Vec2 glass = Owner().Get<Box>().Size();
    for (int i = 0; i < Owner().ChildCount(); ++i) {
      // The whole part counts the lives so far and the fraction is the age. At 10 seconds, child 1
      // with a period of 2.5 has 10 / 2.5 + 0.37 = 4.37: life 4, age 0.37. Seeding by `i` alone
      // keeps its period steady.
      const double lives = Time::Scaled() / Scatter(i).Between(2.2f, 4.2f) + i * 0.37;
      const auto age = static_cast<float>(lives - std::floor(lives));
      // The life's number is part of the seed, so place and size hold for one life and change at
      // the next.
      Scatter chance(i, static_cast<std::uint32_t>(lives));
      const Vec2 landing = Vec2{chance.InCube()} * glass / 2.0f;
      Object& drop = Owner().Child(i);
      // The cube gives a slow start: 32.5 units down at half the life, 260 at its end.
      drop.SetLocalPosition({landing.x, landing.y - 260 * age * age * age, 0});
      drop.SetLocalScale(chance.Between(0.5f, 1.15f) * Clamp01(age * 25));
      drop.Get<Box>().opacity = Clamp01((1 - age) * 3);
    }
  }
};

/// Its children spin, the lowest fastest, and sway about the upright.
class Whirl : public Component {
  void OnFrame() override {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
      const double level = i;
      const double sway = Time::Scaled() * 2.2 + level * 0.6;
      Object& band = Owner().Child(i);
      band.SetLocalPosition(
          {std::sin(sway) * level * 0.2, band.LocalPosition().y, std::cos(sway) * level * 0.2});
      // The bottom band turns 620 degrees a second, the eleventh 620 - 10 * 40 = 220.
      band.SetLocalAngles({7, std::fmod(Time::Scaled() * (620 - level * 40), 360), 0});
    }
  }
};

}  // namespace

ParticleStyle RainStreaks() {
  // About 520 * 0.85 = 442 streaks are in the air at once.
  return {.rate = 520,
          .lifetime = 0.85f,
          .box = {26, 2, 26},
          .direction = {-0.14f, -1, 0},
          .spread = 1,
          .speed = {28, 34},
          .size = {0.7f, 1.2f},
          .mesh = MeshBuilder().Cone({0, 0, 0.6f}, {0, 0, -0.6f}, 0.035f, 0, Rgb(0xE2F3FF), 3).Build(),
          .material = MakeMaterial({.unlit = true, .castsShadow = false, .receivesShadow = false}),
          .alignToMotion = true,
          .followEmitter = true,
          .prewarm = true};
}

Box& AddWetGlass(Parent parent, std::string name) {
  constexpr int kDrops = 16;
  Plate& glass = AddPlate(parent, std::move(name), {Rgb(0x2B4272).WithAlpha(0.24f)});
  for (int i = 0; i < kDrops; ++i) AddImage(glass, "drop", "rain_drop").Sized(92);
  // `Drops` moves every child of the plate, so anything else put under it would run down too.
  glass.Owner().Add<Drops>();
  return glass.Frame();
}

void AddDustDevil(Object& storm) {
  constexpr int kBands = 11;
  constexpr float kBandHeight = 1.7f;
  MeshBuilder ring;
  ring.Around(7, [&] { ring.Lump({0, 0, 0.72f}, {0.55f, 0.5f, 0.38f}, kWhite, 3); });
  const MeshPtr band = ring.Build();
  const MaterialPtr soft = MakeMaterial({.emissive = Rgb(0x18140C), .receivesShadow = false});
  Object& funnel = storm.AddChild("funnel");
  for (int i = 0; i < kBands; ++i) {
    const auto level = static_cast<float>(i);
    // Widens ever faster with height: 0.9 at the bottom, 0.9 + 1.4 + 2.2 = 4.5 at level 10.
    const float radius = 0.9f + level * 0.14f + level * level * 0.022f;
    Object& piece =
        funnel.AddChild("band", {0, (level + 0.5f) * kBandHeight, 0}).SetLocalScale({radius, 2.3f, radius});
    piece.Add<Model>(band, soft).tint = i % 2 == 0 ? kDust.Darker(0.2f) : kDust.Lighter(0.5f);
  }
  // `Whirl` takes a child's index for its level, so the funnel must hold bands only, lowest first.
  funnel.Add<Whirl>();

  // The haze fades in from nothing and out again, so that no large puff pops into view.
  storm.Add<ParticleEmitter>(
      ParticleStyle{.rate = 7,
                    .lifetime = {3, 4},
                    .box = {0, 5, 0},
                    .radius = 20,
                    .speed = {1, 2.5f},
                    .swirl = {35, 70},
                    .size = {11, 17},
                    .colors = {kDust},
                    .colorOverLife = {kWhite.WithAlpha(0), kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0)},
                    .followEmitter = true});
  storm.Add<ParticleEmitter>(ParticleStyle{.rate = 55,
                                           .lifetime = {1.5f, 2.6f},
                                           .radius = 6,
                                           .speed = {2, 7},
                                           .outwardSpeed = {0.5f, 3},
                                           .swirl = {120, 260},
                                           .size = {0.25f, 0.6f},
                                           .sizeOverLife = {0.4f, 1, 1, 0},
                                           .colors = {kDust.Darker(0.35f), Rgb(0xFFF0D2), Rgb(0x55B04B)},
                                           .billboard = Billboard::Disc,
                                           .followEmitter = true});
}

}  // namespace pelvaro
