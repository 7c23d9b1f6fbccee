#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Object.h"

namespace pelvaro {

inline constexpr int kPitchStyles = 4;

/// The mown or painted ground with its markings.
engine::MeshPtr TurfMesh(int style);
/// The same ground as a small picture, 3 by 2.
engine::Sprite TurfPicture(int style);
/// The left half of the pitch as a square picture, with a disc on each spot; the first is the keeper's.
engine::Sprite HalfPitchPicture(const std::vector<engine::Vec2>& spots);
/// The boards, both goals with their nets, and the corner flags.
engine::MeshPtr BoardsAndGoalsMesh();

}  // namespace pelvaro
