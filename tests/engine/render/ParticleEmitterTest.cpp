/*
 * Runs emitters through simulated time and checks the draw items they submit, so the tests see
 * particles as a renderer would. Emitter makes an emitter on an object of its own in the scene,
 * Frames and Wait move time on, and Shown collects what is alive at that moment.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Particles : public EngineTest {
 protected:
  ParticleEmitter& Emitter(const ParticleStyle& style) {
    return Scenes::Root().AddChild("emitter").Add<ParticleEmitter>(style);
  }
  // The result refers to the shared list, so the next call replaces it.
  const std::vector<DrawItem>& Shown(const ParticleEmitter& emitter) {
    list.Begin(kNoRotation);
    emitter.Submit(list);
    return list.Items();
  }

  DrawList list;
};

TEST_F(Particles, APooledBurstStartsWhereItWasMovedAfterShowingAndHidesItself) {
  ParticleEmitter& emitter = Emitter({.burst = 5, .lifetime = 0.5f, .speed = 0});
  emitter.hideWhenDone = true;
  for (const Vec3& place : {Vec3(1, 2, 3), Vec3(7, 0, 0)}) {
    // Switched on before it is moved, so the burst has to wait for the frame to start from the new
    // place.
    emitter.Owner().SetActive(true).SetPosition(place);
    Frames();
    ASSERT_EQ(Shown(emitter).size(), 5u);
    EXPECT_EQ(Vec3(Shown(emitter)[0].matrix[3]), place);
    Wait(0.6);
    EXPECT_FALSE(emitter.IsActive());
  }
}

TEST_F(Particles, ARateRunsUntilItIsStoppedOrItsDurationEnds) {
  // Rate times lifetime is what stays alive: 100 * 1 = 100. The brief one emits for 0.25, so 25 in
  // all, and they outlive the wait.
  ParticleEmitter& endless = Emitter({.rate = 100, .lifetime = 1});
  ParticleEmitter& brief = Emitter({.rate = 100, .duration = 0.25f, .lifetime = 5});
  ParticleEmitter& warm = Emitter({.rate = 100, .lifetime = 1, .prewarm = true});
  Frames();
  EXPECT_NEAR(Shown(warm).size(), 100, 3);
  Wait(3);
  EXPECT_NEAR(Shown(endless).size(), 100, 1);
  EXPECT_NEAR(Shown(brief).size(), 25, 1);

  endless.Stop();
  Wait(0.5);
  EXPECT_NEAR(Shown(endless).size(), 50, 1);
  Wait(0.6);
  EXPECT_FALSE(endless.IsPlaying());

  warm.Owner().SetActive(false).SetActive(true);
  EXPECT_TRUE(Shown(warm).empty());
}

TEST_F(Particles, TheyFlyGrowAndFadeAtTheSimulationSpeedAndStayBehindTheEmitter) {
  ParticleEmitter& emitter = Emitter({.lifetime = 2,
                                      .direction = kForward,
                                      .spread = 0,
                                      .speed = 3,
                                      .gravity = {0, -10, 0},
                                      .sizeOverLife = {1, 3},
                                      .colorOverLife = {kWhite, kClear}});
  emitter.simulationSpeed = 2;
  emitter.Owner().SetAngles({0, 90, 0});
  emitter.Emit(1);
  emitter.Owner().SetPosition({0, 0, 50});
  Wait(0.5);
  // At double speed 0.5 counts as 1, half the lifetime: 3 along x after the turn, -10 / 2 = -5
  // down, size 2 and alpha 0.5.
  const DrawItem particle = Shown(emitter).at(0);
  EXPECT_LT(glm::distance(Vec3(particle.matrix[3]), Vec3(3, -5, 0)), 0.01f);
  EXPECT_NEAR(particle.bounds.Size().x, 2, 0.01f);
  EXPECT_NEAR(particle.tint.a, 0.5f, 0.01f);
}

}  // namespace
