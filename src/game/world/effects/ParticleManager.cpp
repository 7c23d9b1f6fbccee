/*
 * Fills its pools with hidden copies when it is created, and each request then takes the next
 * entry in turn, places or dresses it and shows it. Nothing is handed back: once a pool has gone
 * round, its oldest entry is used again even if it is still on show. The coin and gem fly-ins come
 * from public pools that are not filled here.
 */
#include "game/world/effects/ParticleManager.h"

#include "engine/render/particles/ParticleEmitter.h"
#include "game/construction/Buildable.h"
#include "game/construction/BuildableChunks.h"
#include "game/core/SoundManager.h"
#include "game/world/effects/ReUseAbleLayer.h"
#include "game/world/effects/TextMovement.h"

namespace pelvaro {
namespace {

using namespace engine;

// A pool's size sets how many entries can be on show before one is taken back: with 30 floating
// texts, the 31st request reuses the first.
constexpr int kChunkSets = 40;
constexpr int kBricks = 500;
constexpr int kRoadPieces = 20;
constexpr int kPlacementEffects = 100;
constexpr int kFloatingTexts = 30;
constexpr int kGoldenEffects = 3;
constexpr double kGemsSoundDelay = 0.5;

template <class T>
void Fill(RoundRobin<T>& pool, int count, Object& parent, const std::string& name, const Template& build) {
  for (int i = 0; i < count; ++i) pool.Add(InstantiateHidden<T>(parent, name, build));
}

/// From its beginning, also when it is still under way.
void Replay(Object& effect) { effect.SetActive(false).SetActive(true); }

}  // namespace

void ParticleManager::OnCreate() {
  TakeInstance();
  Fill(_chunksData, kChunkSets, Owner(), "chunkSet", gameData.layersPrefabForAndroid);
  SpawnChunkParticle();
  Fill(_roadChunks, kRoadPieces, Owner(), "roadChunk", gameData.roadChunk);
  // Only the first road piece has its `point` switched on here.
  _roadChunks.Entries().front()->point->SetActive(true);
  Fill(_blockPlacementParticle, kPlacementEffects, Owner(), "blockPlaceParticle",
       gameData.blockPlaceParticle);
  Fill(_textPopUpParticle, kFloatingTexts, Owner().AddChild("CoinsGoUp"), "earningTextPopUp",
       gameData.earningTextPopUp);
  Fill(_listOfGoldenEffects, kGoldenEffects, Owner().AddChild("GoldenLayerParticle"), "goldenLayerEffect",
       gameData.goldenLayerEffect);
}

void ParticleManager::SpawnChunkParticle() {
  // A further call adds another 500 behind those already there, and each of them also costs an
  // update every frame.
  Fill(_buildableChunks, kBricks, Owner(), "brick", gameData.buildableChunks);
}

void ParticleManager::OnLateFrame() {
  // Goes through the whole pool, so hidden bricks are updated too.
  for (const auto& brick : _buildableChunks.Entries()) brick->CustomUpdate();
}

BuildableChunks& ParticleManager::GetBuildableChunk() {
  BuildableChunks& brick = _buildableChunks.Next();
  brick.SetActive(true);
  return brick;
}

Buildable& ParticleManager::GetRoadChunk(Vec3 position) {
  Buildable& piece = _roadChunks.Next();
  // The piece is moved before it is shown, so that it does not appear at its former place.
  piece.Owner().Teleport(position).SetActive(true);
  return piece;
}

ReUseAbleLayer& ParticleManager::GetLayerChunk(int index, bool isGolden) {
  ReUseAbleLayer& set = _chunksData.Next();
  // The chunks get their mesh and are switched on again before the set is shown, since digging may
  // have hidden some of them.
  set.UpdateChunk(index, isGolden);
  set.SetActive(true);
  return set;
}

Object& ParticleManager::GetBlockParticle(Vec3 position) {
  ParticleEmitter& effect = _blockPlacementParticle.Next();
  effect.Owner().SetPosition(position).SetActive(true);
  // An entry that comes round again may still be active, and switching it on would then change
  // nothing, so the effect is started explicitly.
  effect.Play();
  return effect.Owner();
}

void ParticleManager::ShowCoinsGoUpEffect(Vec3 position, bool isGolden) {
  TextMovement& text = _textPopUpParticle.Next();
  text.Owner().Teleport(position);
  text.OnPool(isGolden);
}

Object& ParticleManager::ShowGoldenEffect(Vec3 position) {
  return _listOfGoldenEffects.Next().Owner().SetPosition(position).SetActive(true);
}

// `Next` throws if no coins have been added to the pool by then.
void ParticleManager::ShowMoveAbleCoins() { Replay(moveAbleCoins.Next()); }

void ParticleManager::ShowCoinsParticle(int /*length*/) {
  ShowMoveAbleCoins();
  SoundManager::Instance()->PlayCoinCollectionSound();
}

void ParticleManager::ShowGems(RoundRobin<Object>& flyIns) {
  // Switching the entry off and on restarts a fly-in that is still under way. The sound follows
  // half a second later, through a timer of this component.
  Replay(flyIns.Next());
  After(kGemsSoundDelay, [this] { playGemsSound(); });
}

void ParticleManager::playGemsSound() { SoundManager::Instance()->PlayGemsCollectionSound(); }

}  // namespace pelvaro
