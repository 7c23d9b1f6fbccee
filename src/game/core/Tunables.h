#pragma once

#include <vector>

#include "game/core/Tunable.h"

namespace pelvaro {

/// One row for each stored field of Preferences.
const std::vector<Tunable>& Tunables();

}  // namespace pelvaro
