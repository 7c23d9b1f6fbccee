#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pelvaro {

/// What the `state` command tells of the running game.
nlohmann::json GameState();

}  // namespace pelvaro
