#pragma once

#include "engine/scene/Object.h"

/// A small building site that uses every kind of shape, material and particle. `bulldozers` drive in circles.
void BuildSampleWorld(engine::Object& root, int bulldozers = 3);
