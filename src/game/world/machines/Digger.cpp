/*
 * Carries a machine along its lane, pays for the work, finishes the layer and backs out. The order
 * is SetBulldozerPath, PrepareDig, Dig on each tick until it reports Arrived, then BackOut. The
 * path, the index and the golden flag from the first call are what the later ones read.
 */
#include "game/world/machines/Digger.h"

#include <utility>

#include "engine/render/particles/ParticleEmitter.h"
#include "game/core/GameManager.h"
#include "game/world/effects/ParticleManager.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/BladeHandler.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kEarningPoints = 4;
constexpr int kDeepEarningPoints = 8;

}  // namespace

void Digger::OnCreate() { ShowCrumbs(false); }

void Digger::SetBulldozerPath(Ref<PathScript> layerPath, int layerIndex, bool isGolden) {
  path = std::move(layerPath);
  currentLayerIndex = layerIndex;
  _isGolden = isGolden;
}

void Digger::PrepareDig(bool withEarningPoints) {
  // Depth is judged by the layers completed so far, not by the index of this machine's own layer.
  const bool isDeep = LayerManager::Instance()->layersCompleted > kThirdFieldStart;
  const int points = isDeep ? kDeepEarningPoints : kEarningPoints;
  _earningPoints.Place(*path, withEarningPoints ? points : 0);
  bladeHandler->canTrigger = true;
}

PathFollower::Step Digger::Dig(float speed) {
  // Points are taken only while one waypoint is left. One step may pass several, so each is paid
  // for in a loop. Arrival pays once more: with all 4 points taken, a lane pays 5 times.
  const PathFollower::Step step = _follower.Advance(*path, speed);
  while (WaypointsLeft() == 1 && _earningPoints.TakeNext(Owner().Position())) Pay();
  if (step == PathFollower::Step::Arrived) {
    ShowCrumbs(false);
    Pay();
    FinishLayer();
    bladeHandler->canTrigger = false;
  }
  return step;
}

bool Digger::BackOut(float speed) {
  // The booster speeds up only the way back; Dig uses the plain speed. A speed of 2 with a booster
  // of 3 gives 6.
  const float hurried = speed * static_cast<float>(GameManager::Instance()->truckBooster);
  return _follower.Retreat(*path, hurried, PathFollower::Gear::Reverse) == PathFollower::Step::Arrived;
}

void Digger::FinishLayer() {
  // The layer is let go before it is reported, so this machine cannot finish it twice. With no
  // layer there is nothing to report.
  const Ref<LayerScript> dug = std::exchange(layer, nullptr);
  if (dug) Guarded([&] { LayerManager::Instance()->FinishLayer(*dug, currentLayerIndex); });
}

void Digger::Pay() const {
  GameManager::Instance()->UpdateMoney(_isGolden);
  ParticleManager::Instance()->ShowCoinsGoUpEffect(Owner().Position(), _isGolden);
}

void Digger::ShowCrumbs(bool show) const {
  brickParticle->SetActive(show);
  brickBackParticle->SetActive(show);
}

// Besides returning the mesh for the load, this gives both emitters the matching crumb. A golden
// layer has its own pair and does not look up the group.
const MeshPtr& Digger::TakeEarthOfLayer() const {
  const GameData& data = ParticleManager::Instance()->gameData;
  const int group = GroupOf(currentLayerIndex);
  const MeshPtr& crumb = _isGolden ? data.goldenCrumb : data.crumbs.at(group);
  brickParticle->style.mesh = crumb;
  brickBackParticle->style.mesh = crumb;
  return _isGolden ? data.goldenMesh : data.meshes.at(group);
}

}  // namespace pelvaro
