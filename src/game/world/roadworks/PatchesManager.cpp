#include "game/world/roadworks/PatchesManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kDelay = 0.2f;
constexpr std::size_t kSecondPlace = 35;

}  // namespace

void PatchesManager::OnStart() {
  After(kDelay, [this] {
    AddSmallPatches(0, GroundTopLayerSmallPatches);
    AddSmallPatches(kSecondPlace, GroundTopLayerSmallPatches1);
  });
}

void PatchesManager::AddSmallPatches(std::size_t beside, const Template& build) const {
  if (beside >= patchesOfFirstLayer.size()) return;
  const Vec3 place = patchesOfFirstLayer[beside]->LocalPosition();
  parent->Instantiate("smallPatches", [&](Object& group) {
    build(group.SetLocalPosition({place.x, 0, place.z}));
  });
}

}  // namespace pelvaro
