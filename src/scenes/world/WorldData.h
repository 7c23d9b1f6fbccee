#pragma once

#include "game/world/GameData.h"

namespace pelvaro {

struct MachineLooks;

/// The templates, meshes and materials of the world.
GameData MakeGameData(const MachineLooks& looks);

}  // namespace pelvaro
