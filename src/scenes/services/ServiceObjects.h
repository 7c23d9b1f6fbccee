#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Call once for each run, before the first scene. Reads the settings of the build, and throws an error that
/// names a file it cannot understand.
void SetUpServiceLayer();

/// For the first scene: lowers the drawing quality, and loads "singletonScene" half a second later.
void BuildLaunchObjects(engine::Object& scene);

/// For "singletonScene": everything that talks to the outside services. It all stays for the rest of the run.
void BuildServiceObjects(engine::Object& scene);

}  // namespace pelvaro
