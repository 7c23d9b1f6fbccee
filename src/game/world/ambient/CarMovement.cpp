/*
 * Drives the path as a loop: on arrival the follower begins again at the first waypoint, heading
 * straight there from the last.
 */
#include "game/world/ambient/CarMovement.h"

#include "engine/scene/Log.h"

namespace pelvaro {

using namespace engine;

void CarMovement::OnFrame() {
  if (carState != CarMoveMement::comingPath) return;
  try {
    const PathScript& path = *characterComingPath;
    if (follower.Advance(path, currentSpeed) == PathFollower::Step::Arrived) follower.Begin(path);
  } catch (const std::exception& error) {
    // An empty path makes `At` throw, for example; the vehicle then stays put and tries again next
    // frame.
    Log::Error("Exception Coming Path {}", error.what());
  }
}

}  // namespace pelvaro
