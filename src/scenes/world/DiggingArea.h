#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

class DigAbleLayers;
struct GameData;

/// The pits, each with its layers and every way that a machine takes in and around it.
std::vector<engine::Ref<DigAbleLayers>> BuildDiggingAreas(engine::Object& root, const GameData& data);

}  // namespace pelvaro
