#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// The paved yard around the pits, with its barriers, and the fence around the site.
void BuildYard(engine::Object& root);
/// The ground of the camp and what is stacked beside the garage.
void BuildStores(engine::Object& parent);
/// The ground that the yard draws, in pieces that do not overlap.
std::vector<engine::Rect> YardGround();

}  // namespace pelvaro
