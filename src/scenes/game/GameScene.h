/*
 * Gives the entry point that fills a root object with the game scene.
 */
#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

void BuildGameScene(engine::Object& root);

}  // namespace pelvaro
