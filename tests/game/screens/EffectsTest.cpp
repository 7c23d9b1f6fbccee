/*
 * Builds small scenes by hand and checks the effect components in them against the clock. Each
 * test fills the root object in the LaunchInto callback and keeps a Ref to what it made, so that
 * it can read positions, scales and tints once time has passed. The waits are tuned to the speeds
 * and durations of the components, so changing either side means changing the other. Hiding and
 * showing an object again is the restart that the first two tests rely on.
 */
#include "engine/ui/Ui.h"
#include "game/screens/effects/BladeMovementManager.h"
#include "game/screens/effects/CoinMovement.h"
#include "game/screens/effects/ColorFade.h"
#include "game/screens/effects/DisableObject.h"
#include "game/screens/effects/ScalePulseAnimation.h"
#include "support/GameTest.h"

using namespace engine;
using namespace pelvaro;

namespace {

using ScreenEffects = GameTest;

TEST_F(ScreenEffects, CoinsReachTheCounterOrAreCutOffAndFlyAgain) {
  Ref<CoinMovement> group;
  LaunchInto([&](Object& root) {
    Canvas& canvas = AddCanvas(root, "canvas");
    Box& counter = AddBox(canvas, "counter").At(Anchor::Top, 0, -60).Sized(50);
    group = AddBox(canvas, "group").Owner().Add<CoinMovement>();
    // The two coins start at different distances: the one at 400 arrives within 2 seconds, while
    // the one at -900 is still flying then.
    for (const float y : {400.0f, -900.0f}) {
      group->coins.emplace_back(AddImage(*group, "coin", "coin").At(0, y).Sized(50).Owner().Add<CoinsMove>());
      group->coins.back()->destination = counter;
    }
  });
  Wait(2);
  EXPECT_FALSE(group->coins[0]->IsActive());
  EXPECT_TRUE(group->coins[1]->IsActive());
  EXPECT_EQ(group->coins[1]->moveSpeed, 550);
  // By 3.1 seconds the group has hidden itself, which cuts off the far coin in mid-flight.
  Wait(1.1);
  EXPECT_FALSE(group->IsActive());

  group->SetActive(true);
  // Showing the group must bring back the coin that had arrived and put the other at its start,
  // -900, not where it was cut off.
  EXPECT_TRUE(group->coins[0]->IsActive());
  EXPECT_EQ(group->coins[1]->Owner().LocalPosition().y, -900);
}

TEST_F(ScreenEffects, LoopsRestWhileHiddenAndBeginAgain) {
  Ref<Object> object;
  const MaterialPtr material = MakeMaterial();
  LaunchInto([&](Object& root) {
    object = root.AddChild("effects");
    auto& fade = object->Add<ColorFade>();
    fade.material = material;
    fade.endColor = kBlack;
    object->Add<ScalePulseAnimation>();
    object->Add<DisableObject>().deactiveTime = 3.2f;
  });
  // The second round begins from the SetActive at the end of the first, so it fails if an effect
  // does not start over.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(WaitUntil([&] { return object->LocalScale().x > 0.97f; }, 1.2));
    EXPECT_TRUE(WaitUntil([&] { return material->tint.r < 0.01f; }, 3));
    ASSERT_TRUE(WaitUntil([&] { return !object->IsActive(); }, 1));
    // The scale is compared with itself 2 seconds later, which shows that the pulse stands still
    // while the object is hidden.
    const Vec3 resting = object->LocalScale();
    Wait(2);
    EXPECT_EQ(material->tint, kWhite);
    EXPECT_EQ(object->LocalScale(), resting);
    object->SetActive(true);
  }
}

TEST_F(ScreenEffects, TheBladeDropsAndTakesItsRestingLook) {
  Ref<BladeMovementManager> manager;
  LaunchInto([&](Object& root) {
    Canvas& canvas = AddCanvas(root, "canvas");
    manager = canvas.Owner().Add<BladeMovementManager>();
    manager->blade = AddImage(canvas, "blade", "coin");
    // One image of size 80 serves as both moving looks and the resting one measures 40, so the
    // size of the blade alone tells which look it has.
    manager->upBladeSprite = manager->downBladeSprite = AddImage(canvas, "up", "gem").Sized(80).Hidden();
    manager->currentBlade = AddImage(canvas, "rest", "star").Sized(40).Hidden();
  });
  EXPECT_EQ(manager->blade->Frame().Size(), Vec2{80});
  Wait(0.6);
  EXPECT_NEAR(manager->blade->Owner().LocalPosition().y, -295, 0.01);
  EXPECT_EQ(manager->blade->Frame().Size(), Vec2{40});
}

}  // namespace
