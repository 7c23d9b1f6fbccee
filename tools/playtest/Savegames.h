#pragma once

#include "engine/storage/Store.h"

/// Saves that would take hours to play up to, for the tests and the benchmark.
namespace pelvaro::savegames {

inline constexpr int kAllParts = 71;

/// A player past the intro and all guides, with that many machines and finished parts of the city, and coins
/// and gems to spend.
void CityUnderWay(engine::Store& store, int machines, int finishedParts);

}  // namespace pelvaro::savegames
