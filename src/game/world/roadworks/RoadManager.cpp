#include "game/world/roadworks/RoadManager.h"

namespace pelvaro {

using namespace engine;

namespace {

const Vec3 kPatchOffset{-0.8f, 0, -0.45f};

}  // namespace

Ref<PathScript> RoadManager::CurrentPath() const {
  return currentRoadIndex < std::ssize(pathScripts) ? pathScripts[currentRoadIndex] : nullptr;
}

void RoadManager::AssignRoadPosition() const {
  RoadPatch->SetPosition(road.at(currentRoadIndex)->Position() + kPatchOffset);
}

}  // namespace pelvaro
