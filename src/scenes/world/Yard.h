#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// The packed earth around the pits, with its barriers and stores, and the fence around the site.
void BuildYard(engine::Object& root);
/// The ground that the yard draws, in pieces that do not overlap.
std::vector<engine::Rect> YardGround();

}  // namespace pelvaro
