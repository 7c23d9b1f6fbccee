#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Makes every building's stones model loadable by its address. A building's asset number is its place in the
/// building order, from 1.
void RegisterBuildingModels();

/// The template of the pooled stones of a stretch of road, along z.
engine::Template RoadPieceTemplate();

}  // namespace pelvaro
