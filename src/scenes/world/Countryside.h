#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace pelvaro {

/// The grass around the city and the pits, with woods and rocks as far as the camera sees.
void BuildCountryside(engine::Object& root);
/// Flowers, tufts and a few bushes within `plot`, which is in the parent's space.
void PlantMeadow(engine::Object& parent, const engine::Rect& plot, unsigned seed);

/// Only flowers and tufts, wherever there is room.
void AddSmallPlants(engine::Object& parent, const engine::Rect& plot, unsigned seed,
                    const std::function<bool(engine::Vec2)>& hasRoom);

}  // namespace pelvaro
