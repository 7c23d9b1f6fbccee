#pragma once

#include "engine/render/Mesh.h"

namespace pelvaro::railway {

inline constexpr float kRailTop = 0.3f;
inline constexpr float kGauge = 1.6f;

/// Straight along z, around its middle.
engine::MeshPtr MakeTrack(float length);
/// A hill that reaches towards +z from a tunnel mouth at the origin. It hides a train 3 wide, 3.8 high and 14
/// long.
engine::MeshPtr MakeTunnel();

}  // namespace pelvaro::railway
