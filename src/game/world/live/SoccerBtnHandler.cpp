/*
 * Ends, restarts or resumes the match.
 */
#include "game/world/live/SoccerBtnHandler.h"

#include "game/world/live/LiveEnvironmentManager.h"

namespace pelvaro {

using namespace engine;

void SoccerBtnHandler::Tap() {
  if (action == Action::Resume) {
    Owner().Parent()->SetActive(false);
    return;
  }
  LiveEnvironmentManager& live = *LiveEnvironmentManager::Instance();
  // A reset must stop the match first, since PlaySoccer returns at once while one is running.
  live.OffSoccer();
  if (action == Action::Reset) live.PlaySoccer();
}

}  // namespace pelvaro
