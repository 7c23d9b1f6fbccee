#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// The pieces that streets are put together from. Each is made around its own middle.
namespace pelvaro::streets {

inline constexpr float kRoadWidth = 6;
/// With both pavements; also the side of a junction.
inline constexpr float kStreetWidth = 8;
inline constexpr float kStretchLength = 16;
inline constexpr float kRoadLevel = 0.06f;
inline constexpr float kPavementLevel = 0.2f;

/// The road between two junctions, along z, with a crossing at each end.
engine::MeshPtr MakeStretch();
/// Open to the north, east, south and west as given.
engine::MeshPtr MakeJunction(std::array<bool, 4> open);
/// The marker that rolls over a stretch when its stones are down; it drives along z.
engine::MeshPtr MakeRoller();

/// Levelled earth with pegs and tape around it.
engine::MeshPtr MakePlot(engine::Vec2 size);
/// The glowing frame that climbs a building when its last stone is laid.
engine::MeshPtr MakeFinishingFrame(engine::Vec2 size);

}  // namespace pelvaro::streets
