#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// What every launch begins with. It leads to the singleton scene.
void BuildFirstScene(engine::Object& root);

/// The objects that live for the rest of the run, and the loading screen that chooses the first scene of the
/// game.
void BuildSingletonScene(engine::Object& root);

}  // namespace pelvaro
