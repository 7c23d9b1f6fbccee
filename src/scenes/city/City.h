#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

class ConstructionManager;

/// The city of CityPlan.h: its ground, every part with the trucks' ways to it, and the construction order.
/// A finished building is its part's `targetObject`, which bears the lot's name and stands at its centre.
/// What is added below it appears with it; what joins the part's `extraObjects` springs up afterwards.
ConstructionManager& BuildCity(engine::Object& root);

}  // namespace pelvaro
