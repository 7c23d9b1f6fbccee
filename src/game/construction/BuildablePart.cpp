/*
 * Hands out the stones of one part and finishes it. The first GetTarget call fetches a model,
 * later ones return stones by index, and the call after the last stone completes the part: the
 * count is updated, the finished object appears, the model's sweep starts and the final material
 * follows after a delay. Parts finished in earlier launches go through UpdateOnStart, which skips
 * the counting and the sweep.
 */
#include "game/construction/BuildablePart.h"

#include "engine/render/Model.h"
#include "engine/scene/Log.h"
#include "game/construction/Buildable.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/EventManagerScript.h"
#include "game/world/effects/ParticleManager.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr double kAchievementReportDelay = 1;
constexpr double kFinishedLookDelay = 1.25;
constexpr float kExtraGrowSeconds = 0.5f;
constexpr double kExtraInterval = 0.1;

}  // namespace

void BuildablePart::OnStart() {
  After(kAchievementReportDelay, [this] { SetEvent(); });
}

void BuildablePart::SetEvent() const {
  EventManagerScript::OnAchievementCompleted(AchievementType::BuildHouse, BuildAchievementCounter.Get());
}

Stone BuildablePart::GetTarget() {
  if (isCompleted) return {};
  Stone stone;
  Guarded([&] {
    if (!buildable) GetBuildAble();
    // The counter has not moved, so a later request starts again with the same stone.
    if (!buildable) return;
    // With 196 chunks, requests 1 to 196 give stones 0 to 195, and request 197 completes the part
    // and returns no stone.
    if (counter < chunksRequiredToBuild) {
      stone = Stone(buildable, counter++);
    } else {
      Complete();
    }
  });
  return stone;
}

void BuildablePart::GetBuildAble() {
  if (isBuilding) {
    ConstructionManager& construction = *ConstructionManager::Instance();
    buildable = construction.GetNextBuildings();
    if (buildable) {
      buildable->Owner().SetPosition(targetObject->Position()).SetActive(true);
    } else {
      Log::Warning("Building Not Found");
    }
    construction.SetLeftCameraBoundary();
  } else {
    buildable = ParticleManager::Instance()->GetRoadChunk(targetObject->Position());
  }
  if (buildable) buildable->Owner().SetAngles({0, angle, 0});
}

void BuildablePart::Complete() {
  // Has to be set before UpdateCount, which may save, and the save looks at this flag.
  isCompleted = true;
  ConstructionManager::Instance()->UpdateCount(isBuilding);
  ShowTarget();
  if (isBuilding) {
    BuildAchievementCounter.Add(1);
    SetEvent();
  }
  buildable->Build();
  UpdateMaterial();
}

void BuildablePart::UpdateOnStart() {
  isCompleted = true;
  counter = chunksRequiredToBuild;
  ShowTarget();
  ShowFinishedLook();
}

void BuildablePart::ShowTarget() {
  targetObject->SetActive(true);
  if (plot) plot->SetActive(false);
}

void BuildablePart::UpdateMaterial() { StartRoutine(ShowFinishedLookAfterSweep()); }

Routine BuildablePart::ShowFinishedLookAfterSweep() {
  // The sweep in Buildable takes 1 second, so this delay of 1.25 lets it end first.
  co_await Seconds(kFinishedLookDelay);
  ShowFinishedLook();
}

void BuildablePart::ShowFinishedLook() {
  const GameData& world = ParticleManager::Instance()->gameData;
  meshRenderer->material = isBuilding ? world.defaultBuildingMaterial : world.defaultRoadMaterial;
  for (const Ref<Model>& surface : baseMeshRenderer) surface->material = meshRenderer->material;
  StartRoutine(ShowExtraObjects());
}

Routine BuildablePart::ShowExtraObjects() {
  for (const Ref<Object>& extra : extraObjects) {
    const Vec3 scale = extra->LocalScale();
    // Flattened before it is shown, so that it does not appear at full height first.
    extra->SetLocalScale({scale.x, 0, scale.z}).SetActive(true);
    extra->Tween().ScaleY(1, kExtraGrowSeconds).Ease(Easing::OutBounce);
    co_await Seconds(kExtraInterval);
  }
}

}  // namespace pelvaro
