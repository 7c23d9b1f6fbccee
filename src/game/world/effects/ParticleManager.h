#pragma once

#include "engine/scene/Singleton.h"
#include "game/world/GameData.h"
#include "game/world/RoundRobin.h"

namespace engine {
class ParticleEmitter;
}

namespace pelvaro {

class Buildable;
class BuildableChunks;
class ReUseAbleLayer;
class TextMovement;

/// The pools of the world, filled once so that play creates nothing. Each getter shows the entry that it
/// answers. It also flies the bricks, late in every frame, and starts the coin and gem fly-ins of the screen.
class ParticleManager : public engine::Component, public engine::Singleton<ParticleManager> {
 public:
  ReUseAbleLayer& GetLayerChunk(int index, bool isGolden);
  BuildableChunks& GetBuildableChunk();
  /// Adds 500 bricks to their pool.
  void SpawnChunkParticle();
  Buildable& GetRoadChunk(engine::Vec3 position);
  engine::Object& GetBlockParticle(engine::Vec3 position);
  void ShowCoinsGoUpEffect(engine::Vec3 position, bool isGolden);
  engine::Object& ShowGoldenEffect(engine::Vec3 position);
  void ShowDustParticle() { dustParticle->SetActive(true); }
  void HideDustParticle() { dustParticle->SetActive(false); }

  void ShowMoveAbleCoins();
  /// The coins with their sound.
  void ShowCoinsParticle(int length = 0);
  void ShowMoveAbleGems() { ShowGems(moveAbleGems); }
  void ShowPiggyBankGems() { ShowGems(piggyBankGems); }
  void playGemsSound();

  RoundRobin<engine::Object> moveAbleCoins;
  RoundRobin<engine::Object> moveAbleGems;
  RoundRobin<engine::Object> piggyBankGems;
  engine::Ref<engine::Object> dustParticle;
  GameData gameData;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void ShowGems(RoundRobin<engine::Object>& flyIns);

  RoundRobin<ReUseAbleLayer> _chunksData;
  RoundRobin<BuildableChunks> _buildableChunks;
  RoundRobin<Buildable> _roadChunks;
  RoundRobin<engine::ParticleEmitter> _blockPlacementParticle;
  RoundRobin<TextMovement> _textPopUpParticle;
  RoundRobin<engine::ParticleEmitter> _listOfGoldenEffects;
};

}  // namespace pelvaro
