#pragma once

#include "engine/render/particles/ParticleStyle.h"
#include "engine/ui/layout/Box.h"

namespace pelvaro {

/// Falls through a box 26 wide below its emitter: enough for a camera 30 away.
engine::ParticleStyle RainStreaks();
/// Dims the screen, and runs drops down it while it is shown. It takes no presses.
engine::Box& AddWetGlass(engine::Parent parent, std::string name);
/// A whirlwind that stands on the object, in a wide haze of sand.
void AddDustDevil(engine::Object& storm);

}  // namespace pelvaro
