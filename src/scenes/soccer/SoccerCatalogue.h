/*
 * Declares the registration and lookup of the soccer scenes, and the builders that fill the root
 * object they are given.
 */
#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace pelvaro {

// IsSoccerScene reads a fixed table and does not depend on this having run.
void RegisterSoccerScenes();
/// Whether that is a scene of the stand-alone soccer game.
bool IsSoccerScene(std::string_view name);

void BuildSoccerMenuScene(engine::Object& root);
void BuildSoccerSetupScene(engine::Object& root);
void BuildSoccerMatchScene(engine::Object& root);
void BuildSoccerPenaltyScene(engine::Object& root);
void BuildSoccerShopScene(engine::Object& root);
void BuildFormationShopScene(engine::Object& root);
void BuildTeamShopScene(engine::Object& root);
void BuildCoinPackScene(engine::Object& root);
void BuildTournamentScene(engine::Object& root);

}  // namespace pelvaro
