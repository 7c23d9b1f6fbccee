#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

class IntroUiManager;
namespace city {
struct Lot;
}

void BuildIntroScene(engine::Object& root);

// Its parts.
/// The grand opening that goes wrong.
void BuildPlaza(engine::Object& scene, IntroUiManager& director);
/// Rudira, his model of the city, and the desk with the contract.
void BuildOffice(engine::Object& scene, IntroUiManager& director);
/// A finished building of the game's city with its grounds, for show.
engine::Object& AddShowBuilding(engine::Object& parent, const city::Lot& lot, engine::Vec3 position,
                                float scale);

}  // namespace pelvaro
