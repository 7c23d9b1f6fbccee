/*
 * Moves the storm from the start of a random route to its end whenever it is enabled.
 */
#include "game/world/live/StromActivator.h"

#include "engine/scene/Random.h"
#include "game/core/GameManager.h"

namespace pelvaro {

using namespace engine;

void StromActivator::OnEnable() {
  const auto& game = GameManager::Instance();
  if (!game) return;
  randomPath = Random().Range(0, game->stromRandomPathIndex);
  // The bound is kept in GameManager, apart from this list. With two routes, a draw of 2 would
  // stop here.
  if (randomPath >= std::ssize(waypoints)) return;
  const StromPaths& route = waypoints[randomPath];
  Owner().SetPosition(route.from);
  _journey = Tween().Position(route.to, game->stromMoveSpeed).Ease(Easing::Linear).Then([this] {
    SetActive(false);
  });
}

}  // namespace pelvaro
