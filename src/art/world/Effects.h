#pragma once

#include "engine/render/particles/ParticleStyle.h"

// The particles of the digging site. Those of a machine expect it to face +z.
namespace pelvaro {

// Crumbs take their mesh from the earth being dug.
engine::ParticleStyle BladeCrumbs();
engine::ParticleStyle TrackCrumbs();
engine::ParticleStyle ExhaustPuffs();
engine::ParticleStyle TapTrail();
/// Where a finger meets the ground.
engine::ParticleStyle TapBurst();
engine::ParticleStyle BoostFlames();
engine::ParticleStyle JetFlames();
engine::ParticleStyle SuperSparkles();
engine::ParticleStyle LandingPuff();
engine::ParticleStyle BrickPuff();
/// Over an area of that size, in x and z.
engine::ParticleStyle GoldenSparkles(engine::Vec2 area);
/// Billows over the area, and has settled after ten seconds.
engine::ParticleStyle DustCloud(engine::Vec2 area);

/// White, to be tinted.
engine::MeshPtr FlyingBrickMesh();

}  // namespace pelvaro
