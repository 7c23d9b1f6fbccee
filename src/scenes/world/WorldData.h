#pragma once

#include "game/world/GameData.h"

namespace pelvaro {

struct MachineLooks;

/// The templates, meshes and materials of the digging site. The city adds its own.
GameData MakeGameData(const MachineLooks& looks);

}  // namespace pelvaro
