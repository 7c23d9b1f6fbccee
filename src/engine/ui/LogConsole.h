#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A template: a small tab that shows the frame rate, and opens on a tap to show the latest lines of the log.
void BuildLogConsole(Object& root);

}  // namespace engine
