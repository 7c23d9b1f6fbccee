#pragma once

#include "art/city/bricks/Mason.h"
#include "engine/scene/Object.h"

namespace pelvaro {

/// What is there before anything is built: grass, the tracks of future streets, trees, the park and the
/// railway.
void BuildCityGround(engine::Object& city);

/// One tree, lamp or hedge of a lot.
engine::Object& AddProp(engine::Object& lot, const BuildingDesign::Placed& placed);

}  // namespace pelvaro
