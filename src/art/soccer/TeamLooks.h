#pragma once

#include <string>

#include "engine/render/flat/Sprite.h"
#include "engine/scene/Color.h"

namespace pelvaro {

// An id without a team looks like the first team.

engine::Sprite TeamFlag(int team);
/// Its three capitals, the same in every language.
std::string TeamCode(int team);
engine::Color TeamKit(int team);
/// The team's kit, or another where it could be mistaken for that of `homeTeam`.
engine::Color AwayKit(int team, int homeTeam);

}  // namespace pelvaro
