/*
 * Plays the digging site through whole pits and from prepared saves, and compares what stands,
 * shows and pays with fixed expectations. A test that needs a certain depth writes the saved area
 * and layer count while no game runs and then enters, so a `Quit` comes before each further
 * preset. Layers share one index, ten lanes to a group: index 37 is lane 7 of group 3.
 * `GroundUnder` rebuilds the earth's height from the layers still active, and the long run
 * measures its machines against it.
 */
#include <algorithm>
#include <set>

#include "art/world/PitShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/flat/TextBlock.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Canvas.h"
#include "game/world/effects/ReUseAbleLayer.h"
#include "scenes/world/PitView.h"
#include "support/Digging.h"

namespace {

using namespace engine;
using namespace pelvaro;
using namespace testing;

int LayersLeftIn(const DigAbleLayers& area) {
  return static_cast<int>(
      std::ranges::count_if(area.layersList, [](auto& layer) { return layer->IsActive(); }));
}

/// The height of what the player sees under a point of the site.
float GroundUnder(Vec3 point) {
  for (const auto& area : LayerManager::Instance()->digAbleLayers) {
    if (!area->outline.Contains({point.x, point.z})) continue;
    const float slope = pit::kLevelDepth / pit::kRampRun;
    // The far ramp counts only from the deep end on; elsewhere -1e9 drops it out of the maximum
    // below. It reaches height 0 at `kLength` and lies lower by `slope` for each unit before that.
    const float farRamp = point.x > pit::kDeepEnd - 0.01f ? (point.x - pit::kLength) * slope : -1e9f;
    float ground = std::max({-point.x * slope, farRamp, pit::TopOf(pit::kLevels)});
    // Lanes are numbered from the largest z downwards. A point on the opposite edge would come out
    // one lane too far, which `min` brings back to lane 9.
    const int lane = std::min(9, static_cast<int>((area->outline.max.y - point.z) / pit::kLaneWidth));
    for (int group = 0; group < pit::kGroups; ++group) {
      const pit::Cut cut(group);
      if (cut.XAt(point.x) < cut.end && area->layersList[group * 10 + lane]->IsActive()) {
        ground = std::max(ground, cut.top);
      }
    }
    return ground;
  }
  return 0;
}

class WholePit : public Digging, public testing::WithParamInterface<float> {
 protected:
  void WatchMachines() {
    const auto watch = [this](const Object& machine) {
      const Vec3 at = machine.Position();
      if (!machine.IsActive() || at.x < -11) return;
      const float above = at.y - GroundUnder(at);
      lowest = std::min(lowest, above);
      highest = std::max(highest, above);
    };
    for (const auto& truck : Fleet().loaderTruckList) watch(truck->Owner());
    for (const auto& bulldozer : Fleet().bullDozerList) watch(bulldozer->Owner());
  }

  // Counts an active chunk set as abandoned when no bulldozer holds its layer at that moment. A
  // set left over for ten polls adds ten, which is fine because the test demands zero.
  void WatchChunks() {
    std::set<const LayerScript*> beingDug;
    for (const auto& bulldozer : Fleet().bullDozerList) beingDug.insert(bulldozer->layer.Get());
    for (const auto& child : ParticleManager::Instance()->Owner().Children()) {
      // Stops at the first child of another name, so this sees just the sets at the head of the
      // child list.
      if (child->Name() != "chunkSet") break;
      if (child->IsActive() && !beingDug.contains(child->Get<ReUseAbleLayer>().layer.Get())) ++abandonedSets;
    }
  }

  float lowest = 0;
  float highest = 0;
  int abandonedSets = 0;
};

TEST_P(WholePit, IsDugThroughAllAreasAndFilledAgainWithEveryMachineOnTheGround) {
  EnterGame();
  SetSpeed(GetParam());
  HireUpTo(24);
  // The condition also does the watching, so machines and chunk sets are examined each time it is
  // polled. The limit shrinks with the speed: 9000 / 6 allows 1500 seconds, 9000 / 120 allows 75.
  const auto digUntilArea = [&](int area) {
    return WaitUntil(
        [&] {
          WatchMachines();
          WatchChunks();
          return Layers().digAbleLayersCompleted == area;
        },
        9000 / GetParam());
  };
  for (const int area : {0, 1}) {
    ASSERT_TRUE(digUntilArea(area + 1));
    EXPECT_EQ(LayersLeftIn(*Layers().digAbleLayers[area]), 0);
  }
  // The counter goes back to 0 after the third pit, so waiting for 0 here means waiting for the
  // end of the whole site.
  ASSERT_TRUE(digUntilArea(0));
  EXPECT_TRUE(IsShowing("dustParticle"));

  EXPECT_TRUE(WaitUntil([&] {
    WatchMachines();
    return !IsShowing("dustParticle");
  }));
  // The refilled first area is already being dug again: of its 780 layers, 78 groups of 10, those
  // handed out so far are gone. `layersCompleted` may lag behind, since a layer is handed out
  // before it is finished.
  EXPECT_EQ(LayersLeftIn(*Layers().digAbleLayers[0]), 780 - Layers().layerCount);
  EXPECT_EQ(LayersLeftIn(*Layers().digAbleLayers[1]), 780);
  EXPECT_EQ(LayersLeftIn(*Layers().digAbleLayers[2]), 780);
  EXPECT_LE(Layers().layersCompleted, Layers().layerCount);
  EXPECT_EQ(abandonedSets, 0);
  // A level is 0.2 deep, and a machine that bridges the foot of a ramp rides 0.5 above it.
  EXPECT_GT(lowest, -0.45f);
  EXPECT_LT(highest, 1.2f);
}

INSTANTIATE_TEST_SUITE_P(AtSpeed, WholePit, testing::Values(6.0f, 120.0f));

TEST_F(Digging, TheBladeLeavesNoClodBehindIt) {
  for (const auto& [layers, speed] : {std::pair{0, 2.0f}, {255, 6.0f}, {500, 40.0f}, {770, 40.0f}}) {
    SCOPED_TRACE(layers);
    EnterPitAt(0, layers);
    SetSpeed(speed);
    const Object& machine = FirstBulldozer().Owner();
    const Vec3 end = FirstBulldozer().path->path.back();
    ASSERT_TRUE(WaitUntil([&] { return glm::distance(machine.Position(), end) < 2.5f; }));

    const Vec3 ahead = Direction(end - machine.Position());
    int clodsAhead = 0;
    for (const ChunkScript* clod : ParticleManager::Instance()->Owner().FindAllBelow<ChunkScript>()) {
      if (!clod->IsActive()) continue;
      ++clodsAhead;
      // The dot product measures how far the clod lies along the direction of travel: one beside
      // or behind the machine gives 0 or less and fails.
      EXPECT_GT(glm::dot(clod->Owner().Position() - machine.Position(), ahead), 1);
    }
    // With no active clod at all, the loop above would have checked nothing.
    EXPECT_GT(clodsAhead, 0);
    Quit();
  }
}

TEST_F(Digging, ASavedPitComesBackAsItWasLeft) {
  struct Case {
    // `saved` goes into the save, and `nextLayer` is the `layerCount` expected from it. A save of
    // 1 comes back as 0, and 9999 comes back as 779, the last index, so one layer is left
    // standing.
    int area, saved, nextLayer, feet;
    bool farEndInReach;
  };
  Tune("is_Limited_offer_active", 1);
  // Entered once up front because each round begins with `Quit`.
  EnterGame();
  for (const Case c : {Case{0, 1, 0, 0, false},
                       {0, 37, 37, 15, false},
                       {0, 260, 260, 125, true},
                       {0, 530, 530, 130, true},
                       {2, 12, 12, 5, true},
                       {2, 9999, 779, 250, true}}) {
    SCOPED_TRACE(c.saved);
    Quit();
    PresetPit(c.area, c.saved);
    Preset("TotalEmployeesUnlocked", 0);
    EnterGame();
    EXPECT_EQ(Layers().layerCount, c.nextLayer);
    EXPECT_EQ(LayersLeftIn(Layers().CurrentArea()), 780 - c.nextLayer);
    EXPECT_EQ(TextOf("depthMeterText"), std::to_string(c.feet));
    EXPECT_EQ(Layers().cameraController->Boundary().rightTopValue.x > 20, c.farEndInReach);
    Wait(2);
    EXPECT_TRUE(Layers().CurrentArea().outline.Contains({View().Focus().x, View().Focus().z}));
  }
}

TEST_F(Digging, TheDepthStandsBesideItsUnitInTheMiddleOfTheSign) {
  EnterGame();
  DigAbleLayers& area = Layers().CurrentArea();
  area.depthMeter->SetActive(true);
  const Canvas& face = area.depthMeter->Find("face")->Get<Canvas>();
  // Where the letters of a label are on the sign, from the rule by which a label places its text.
  const auto ink = [&](const Label& label) {
    for (const ShownBox& shown : face.ShownBoxes()) {
      if (shown.box != &label.Frame()) continue;
      const Rect box = shown.VisibleRect();
      const float width = TextBlock::Break(label.Text(), label.style.weight, 1e6f).width * label.style.size;
      const float left = box.min.x + (box.Size().x - width) * static_cast<float>(label.align) / 2;
      return std::pair{left, left + width};
    }
    ADD_FAILURE() << label.Owner().Name() << " is not on the sign";
    return std::pair{0.0f, 0.0f};
  };
  const Label& unit = area.depthMeter->Find("unit")->Get<Label>();
  for (const int feet : {0, 15, 250}) {
    SCOPED_TRACE(feet);
    area.UpdateDepth(feet);
    Frames(2);
    const auto [numberFrom, numberTo] = ink(*area.depthMeterText);
    const auto [unitFrom, unitTo] = ink(unit);
    // For example, a number from -60 to 10 and a unit from 30 to 60 leave a gap of 20 and are
    // centred on 0.
    EXPECT_THAT(unitFrom - numberTo, AllOf(Ge(10), Le(50)));
    EXPECT_NEAR((numberFrom + unitTo) / 2, 0, 25) << "the two stand together in the middle";
    if (feet != 15) {
      Layers().cameraController->Owner().SetPosition(View().PositionFor(area.depthMeter->Position(), 60));
      Frames(2);
      Look("depth_sign_" + std::to_string(feet));
    }
  }
}

TEST_F(Digging, AKillRightAfterAFreshStartDoesNotBringTheOldPitBack) {
  PresetPit(2, 400);
  // Has to follow `PresetPit`, which sets the same key to 1. The old 2 and 400 must be replaced in
  // the save early enough that a kill cannot bring them back.
  Preset("IsFirstTimeStartLayerManager", 0);
  EnterGame();
  KillAndRelaunch();
  EXPECT_EQ(Layers().digAbleLayersCompleted, 0);
  EXPECT_EQ(Layers().layersCompleted, 0);
}

TEST_F(Digging, GoldenLayersPayFourfoldAndOnlyTheOffersOutlastARelaunch) {
  Tune("is_Limited_offer_active", 1);
  EnterGame();
  Economy().ActivateGoldenSand();
  const auto isGolden = [](int layer) { return Layers().CurrentArea().layersList[layer]->IsGolden(); };
  // The booster gilds two groups, layers 0 to 19.
  EXPECT_TRUE(isGolden(19));
  EXPECT_FALSE(isGolden(20));
  EXPECT_EQ(CountShowing("goldenLayerEffect"), 1);

  // The first layer was handed out before the booster.
  ASSERT_TRUE(WaitUntil([] { return Layers().layersCompleted == 1; }));
  EXPECT_EQ(Coins(), 5 * 500);
  ASSERT_TRUE(WaitUntil([] { return Layers().layersCompleted == 2; }));
  // Five payments of 500 for the plain layer and five of 2000 for the golden one: 2500 first, then
  // 12500 in all.
  EXPECT_EQ(Coins(), 5 * 500 + 5 * 2000);
  EXPECT_EQ(TextOf("earningText"), "+2.0K");

  Relaunch();
  EXPECT_FALSE(isGolden(19));
  Layers().SetGoldenLayersLimitedOffer(5);
  Relaunch();
  // Five groups of ten are layers 0 to 49. The 500 groups granted further down reach far past the
  // pit, so even its last layer, 779, is golden.
  EXPECT_TRUE(isGolden(49));
  EXPECT_FALSE(isGolden(50));
  Layers().SetGoldenLayersLimitedOffer(500);
  EXPECT_TRUE(isGolden(779));
}

TEST_F(Digging,
       AnOffersGoldenGroupsGoOnIntoTheNextPitOnlyAsFarAsTheyReachPastTheBottomAndLookTheSameAfterARelaunch) {
  const auto isGolden = [](int layer) { return Layers().CurrentArea().layersList[layer]->IsGolden(); };
  /// Of each layer from the group being dug to the bottom, and the glitter over them.
  const auto goldenAhead = [&] {
    std::vector<bool> golden;
    for (int layer = 10 * Layers().layerParentCount; layer < Layers().CurrentArea().LayerCount(); ++layer)
      golden.push_back(isGolden(layer));
    return std::pair(golden, CountShowing("goldenLayerEffect"));
  };
  const auto lookTheSameAfterARelaunch = [&] {
    const auto before = goldenAhead();
    const int area = Layers().digAbleLayersCompleted;
    Relaunch();
    ASSERT_EQ(Layers().digAbleLayersCompleted, area);
    EXPECT_EQ(goldenAhead(), before);
  };
  // Five groups granted at group 73 cover 73 to 77 and end with the pit. Granted at 75, three fit
  // and two are owed to the next pit, whose layers 0 to 19 turn golden while 20 does not.
  struct Case {
    int isOfferOn;
    int grantedAtGroup;
    int owedInNextPit;
  };
  // The groups were paid for, so the switch of the offer does not take them back.
  for (const Case c : {Case{1, 73, 0}, Case{1, 75, 2}, Case{0, 73, 0}, Case{0, 75, 2}}) {
    SCOPED_TRACE(fmt::format("offer {}, granted at group {}", c.isOfferOn, c.grantedAtGroup));
    Tune("is_Limited_offer_active", c.isOfferOn);
    EnterPitAt(0, c.grantedAtGroup * 10);
    Layers().SetGoldenLayersLimitedOffer(5);
    EXPECT_TRUE(isGolden(c.grantedAtGroup * 10));
    EXPECT_TRUE(isGolden(779));
    lookTheSameAfterARelaunch();
    Quit();

    // Leaves four layers, 776 to 779, so that the next pit comes soon. The preset does not touch
    // the golden groups granted before, which have to carry over.
    PresetPit(0, 776);
    EnterGame();
    HireUpTo(4);
    ASSERT_TRUE(WaitUntil([] { return Layers().digAbleLayersCompleted == 1; }, 120));
    EXPECT_EQ(Layers().maxGoldenLayerCount, c.owedInNextPit);
    EXPECT_EQ(isGolden(0), c.owedInNextPit > 0);
    if (c.owedInNextPit > 0) {
      EXPECT_TRUE(isGolden(10 * c.owedInNextPit - 1));
    }
    EXPECT_FALSE(isGolden(10 * c.owedInNextPit));
    lookTheSameAfterARelaunch();
    Quit();
  }
}

TEST_F(Digging, ALayersSecondPartCrumblesAndComesBackWithIt) {
  EnterGame();
  LayerScript& layer = *Layers().CurrentArea().layersList[5];
  Object& far = layer.Owner().Parent()->AddChild("secondPart", {14, 0, 0});
  layer.secondPart = far;
  const int setsBefore = CountShowing("chunkSet");

  layer.ShowDestructAbleChunks(0);
  EXPECT_FALSE(far.IsActive());
  // One set for the layer itself and one for its second part; the last one listed must stand at
  // the second part.
  EXPECT_EQ(CountShowing("chunkSet"), setsBefore + 2);
  EXPECT_LT(glm::distance(ActiveObjectsNamed("chunkSet").back()->Position(), far.Position()), 0.01f);

  layer.ClearChunks();
  layer.HideChunkOnStart(true);
  EXPECT_EQ(CountShowing("chunkSet"), setsBefore);
  EXPECT_TRUE(far.IsActive());
}

TEST_F(Digging, TheLeftLimitZoomsOutOnlyWhenItChanges) {
  EnterGame();
  CameraController& camera = *Layers().cameraController;
  const auto zoomsOut = [&](int left, int bottom) {
    // Scrolling first brings the view close, so there is room to zoom out, and the waits let it
    // settle before each distance is read.
    Scroll({270, 400}, 5);
    Wait(2);
    const float near = View().Distance();
    camera.SetCameraLeftBoundary(left, bottom);
    Wait(2);
    return View().Distance() > near + 1;
  };
  // The pair (2, 1) does nothing when repeated, but (0, 0) zooms out again although nothing
  // changed. Each call builds on the limit left by the one before, so their order matters.
  EXPECT_TRUE(zoomsOut(2, 1));
  EXPECT_FALSE(zoomsOut(2, 1));
  EXPECT_TRUE(zoomsOut(0, 0));
  EXPECT_TRUE(zoomsOut(0, 0));
}

/// The triangles of the hole that the first pit draws.
int ShellTriangles() {
  DrawList list;
  list.Begin(Quat(1, 0, 0, 0));
  const PitView& pit = *Scenes::FindAll<PitView>().at(0);
  pit.Submit(list);
  const auto shell = std::ranges::find(list.Items(), static_cast<const void*>(&pit), &DrawItem::identity);
  return shell == list.Items().end() ? 0 : (*shell->mesh)->TriangleCount();
}

TEST_F(Digging, TheHoleIsDrawnOnlyDownToTheEarthThatIsLeft) {
  EnterGame();
  const std::vector<PitShell> shells = PitShellMeshes();
  const int whole = shells.back().mesh->TriangleCount();
  const int fresh = ShellTriangles();
  EXPECT_LT(fresh, whole / 2);

  // One lane of the second field dug out: nothing lies under it while the first field stands.
  const DigAbleLayers& area = *Layers().digAbleLayers.at(0);
  for (int group = pit::kLevelsPerField; group < 2 * pit::kLevelsPerField; ++group) {
    area.layersList.at(group * pit::kLanes + 3)->SetActive(false);
  }
  EXPECT_EQ(ShellTriangles(), whole);

  // The first field of that lane dug out too: the third field covers the bottom again.
  for (int group = 0; group < pit::kLevelsPerField; ++group) {
    area.layersList.at(group * pit::kLanes + 3)->SetActive(false);
  }
  // More earth is gone than at the last count, yet fewer triangles are drawn: what matters is how
  // deep the hole lies open, not how many layers were dug.
  const int overThirdField = ShellTriangles();
  EXPECT_GT(overThirdField, fresh);
  EXPECT_LT(overThirdField, whole);
}

}  // namespace
