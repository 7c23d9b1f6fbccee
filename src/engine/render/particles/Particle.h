#pragma once

#include "engine/render/Scatter.h"
#include "engine/render/particles/ParticleStyle.h"

namespace engine {

/// Adds one particle as it is `age` seconds after its birth at `place`, unless it has died.
void SubmitParticle(const ParticleStyle& style, Scatter chance, float age, const Mat4& place, DrawList& list);

}  // namespace engine
