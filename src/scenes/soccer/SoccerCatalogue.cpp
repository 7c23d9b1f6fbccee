/*
 * Keeps one table of scene names and builder functions, from which the soccer scenes are
 * registered with the engine and recognised by name. A scene added to the table is covered by
 * both.
 */
#include "scenes/soccer/SoccerCatalogue.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/soccer/SoccerScenes.h"

namespace pelvaro {
namespace {

struct Entry {
  // Only a view, so the characters must outlive the table, as those of a constant do.
  std::string_view name;
  void (*build)(engine::Object&);
};

constexpr Entry kScenes[] = {
    {soccer_scenes::kMenu, BuildSoccerMenuScene},
    {soccer_scenes::kSetup, BuildSoccerSetupScene},
    {soccer_scenes::kMatch, BuildSoccerMatchScene},
    {soccer_scenes::kPenalty, BuildSoccerPenaltyScene},
    {soccer_scenes::kShop, BuildSoccerShopScene},
    {soccer_scenes::kFormationShop, BuildFormationShopScene},
    {soccer_scenes::kTeamShop, BuildTeamShopScene},
    {soccer_scenes::kCoinPacks, BuildCoinPackScene},
    {soccer_scenes::kTournament, BuildTournamentScene},
};

}  // namespace

void RegisterSoccerScenes() {
  for (const auto& [name, build] : kScenes) engine::Scenes::Register(std::string(name), build);
}

bool IsSoccerScene(std::string_view name) {
  return std::ranges::find(kScenes, name, &Entry::name) != std::end(kScenes);
}

}  // namespace pelvaro
