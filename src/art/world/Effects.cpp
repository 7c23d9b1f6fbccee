/*
 * Describes each particle effect as a value: every style function returns a new ParticleStyle and
 * emits nothing itself. Fields that are not named keep the defaults of ParticleStyle. Effects that
 * go on set a rate, those that happen once set a burst, and the dust cloud sets both. Two styles
 * start as a copy of another and override parts of it, so a change to the blade's crumbs or the
 * boost flames also reaches the track's crumbs or the jet flames.
 */
#include "art/world/Effects.h"

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro {

using namespace engine;

// The rate times the longest lifetime bounds how many live at once: 20 * 0.85 = 17 crumbs. The
// first three size steps are equal, so a crumb shrinks only towards its end.
ParticleStyle BladeCrumbs() {
  return {.rate = 20,
          .lifetime = {0.6f, 0.85f},
          .box = {1.8f, 0.2f, 0.2f},
          .direction = {0, 1, 0.55f},
          .spread = 38,
          .speed = {3, 5},
          .gravity = {0, -10, 0},
          .size = {0.22f, 0.46f},
          .sizeOverLife = {1, 1, 1, 0.3f},
          .spin = {120, 320}};
}

ParticleStyle TrackCrumbs() {
  ParticleStyle style = BladeCrumbs();
  style.rate = 9;
  style.lifetime = {0.3f, 0.45f};
  // The negative z throws these behind the machine, where the blade's crumbs fly ahead. Box,
  // spread, gravity, spin and the size curve stay those of the blade.
  style.direction = {0, 1, -0.8f};
  style.speed = {2, 3};
  style.size = {0.15f, 0.26f};
  return style;
}

// Puffs grow to 1.1 of their size while their alpha falls from 0.8 to 0. They thin out in the air,
// and none is seen to vanish at the end of its life.
ParticleStyle ExhaustPuffs() {
  return {.rate = 3.5f,
          .lifetime = {0.8f, 1.1f},
          .spread = 12,
          .speed = {1.2f, 1.6f},
          .size = {0.5f, 0.7f},
          .sizeOverLife = {0.35f, 0.9f, 1.1f},
          .colorOverLife = {kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0.55f), kWhite.WithAlpha(0)},
          .billboard = Billboard::Disc};
}

ParticleStyle TapTrail() {
  return {.rate = 16,
          .lifetime = {0.35f, 0.5f},
          .box = {1.7f, 0.4f, 0},
          .direction = {0, 0.3f, -1},
          .spread = 15,
          .speed = {1.5f, 3},
          .size = {0.7f, 1.1f},
          .sizeOverLife = {0.5f, 1, 0.2f},
          .colors = {kWhite.WithAlpha(0.9f), Rgb(0xD8F4FF, 0.9f)},
          .billboard = Billboard::Disc};
}

// The outward speed carries the discs off in a ring, and the drag soon slows them, so the burst
// stays near the finger.
ParticleStyle TapBurst() {
  return {.burst = 16,
          .lifetime = {0.35f, 0.5f},
          .radius = 0.5f,
          .speed = {2, 6},
          .outwardSpeed = {9, 12},
          .drag = 3,
          .size = {0.8f, 1.3f},
          .sizeOverLife = {0.6f, 1, 0.1f},
          .colors = {kWhite, Rgb(0xFFF29A), palette::kGold},
          .billboard = Billboard::Disc};
}

// Flames move along with their emitter. Otherwise a fast machine would leave them behind within
// their third of a second.
ParticleStyle BoostFlames() {
  return {.rate = 30,
          .lifetime = {0.25f, 0.35f},
          .box = {0.7f, 0.2f, 0},
          .direction = {0, 0.2f, -1},
          .spread = 10,
          .speed = {4, 6},
          .size = {0.8f, 1.1f},
          .sizeOverLife = {0.8f, 1, 0.15f},
          .colorOverLife = {Rgb(0xFFF29A), Rgb(0xFFA01E), Rgb(0xF2452B)},
          .billboard = Billboard::Disc,
          .followEmitter = true};
}

ParticleStyle JetFlames() {
  ParticleStyle style = BoostFlames();
  // All flames start at one point, instead of along the 0.7 wide strip of the boost.
  style.box = Vec3{0};
  style.size = {0.6f, 0.8f};
  style.colorOverLife = {kWhite, Rgb(0x4DF0F0), Rgb(0x7A6CFF)};
  return style;
}

// The size starts and ends at 0, so sparkles swell and fade without popping in or out.
ParticleStyle SuperSparkles() {
  return {.rate = 9,
          .lifetime = {0.5f, 0.8f},
          .box = {2, 1.6f, 3},
          .speed = {1, 2},
          .size = {0.9f, 1.5f},
          .sizeOverLife = {0, 1, 0},
          .colors = {kWhite, Rgb(0xFFE680), Rgb(0xF2B8FF)},
          .billboard = Billboard::Sparkle};
}

ParticleStyle LandingPuff() {
  return {.burst = 14,
          .lifetime = {0.5f, 0.75f},
          .box = {1, 1.6f, 1.6f},
          .radius = 0.8f,
          .speed = {0.5f, 2},
          .outwardSpeed = {2, 4.5f},
          .drag = 2,
          .size = {1.4f, 2.2f},
          .sizeOverLife = {0.6f, 1, 0.8f, 0},
          .colors = {kWhite, Rgb(0xE9DAFF)},
          .billboard = Billboard::Disc};
}

ParticleStyle BrickPuff() {
  return {.burst = 3,
          .lifetime = {0.25f, 0.4f},
          .radius = 0.2f,
          .spread = 80,
          .speed = {1.5f, 3},
          .size = {0.45f, 0.75f},
          .sizeOverLife = {0.7f, 1, 0},
          .colors = {kWhite.WithAlpha(0.9f), palette::kCream.WithAlpha(0.9f)},
          .billboard = Billboard::Disc};
}

// The y of `area` becomes the z of the box: {6, 4} gives {6, 0.4, 4}. The rate does not grow with
// the area, so a larger one looks sparser.
ParticleStyle GoldenSparkles(Vec2 area) {
  return {.rate = 28,
          .lifetime = {1, 1.7f},
          .box = {area.x, 0.4f, area.y},
          .spread = 10,
          .speed = {1, 2.6f},
          .size = {1, 2.1f},
          .sizeOverLife = {0, 1, 0.7f, 0},
          .colors = {kWhite, Rgb(0xFFF3B0)},
          .spin = {20, 60},
          .billboard = Billboard::Sparkle};
}

// Emission stops after 7.6 seconds and the last lumps live up to 2.3 more, so all are gone by 9.9,
// within the ten seconds the header promises. Keep that sum when changing either number. The burst
// of 120 fills the area at once, before the steady rate has built up. Each call builds the mesh
// anew, so keep the style rather than asking for it often.
ParticleStyle DustCloud(Vec2 area) {
  return {
      .rate = 110,
      .burst = 120,
      .duration = 7.6f,
      .lifetime = {1.7f, 2.3f},
      .box = {area.x, 1, area.y},
      .speed = {0.8f, 2.2f},
      .size = {2.4f, 4.4f},
      .sizeOverLife = {0.2f, 0.9f, 1, 0.75f, 0},
      .colors = {Rgb(0xFFF0D2), Rgb(0xF7DFB2), Rgb(0xEFD09C)},
      .spin = {10, 40},
      .mesh = MeshBuilder().Lump({0, 0, 0}, {1, 0.8f, 1}, kWhite, 1, 1, 0.08f).Build(),
      .material = MakeMaterial({.emissive = Rgb(0x18140C), .castsShadow = false, .receivesShadow = false})};
}

// The block's foot is at -0.2 and it is 0.4 high, so the brick is centred on its origin and
// tumbles about its middle.
MeshPtr FlyingBrickMesh() {
  return MeshBuilder()
      .Push({0, 0, 0}, {0, 15, 0})
      .Block({0, -0.2f, 0}, {0.7f, 0.4f, 0.45f}, kWhite)
      .Pop()
      .Build();
}

}  // namespace pelvaro
