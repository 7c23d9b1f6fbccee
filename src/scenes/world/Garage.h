#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

class MachineManagers;
struct MachineLooks;

enum class GarageBay { Bulldozers, Trucks };

/// Where the next machine of a bay waits, nose out towards -z, while the garage is at the first pit.
engine::Vec3 GarageStand(GarageBay bay);
void BuildGarage(engine::Object& parent, MachineManagers& fleet, const MachineLooks& looks);

}  // namespace pelvaro
