/*
 * Plays the living city from the outside: tests preset saved values and tunables, start the game,
 * then tap, wait and compare scene state with scaled time. The LivingCity fixture holds the shared
 * setup and lookups, and Unlocking runs one long purchase story for three ways of paying. Presets
 * come before EnterGame, because the game is meant to start from them. The last two tests wire an
 * ornament shop and a car manager by hand instead of using the ones in the scene.
 */
#include "engine/scene/Time.h"
#include "game/construction/ConstructionManager.h"
#include "game/progression/rewards/VipPanel.h"
#include "game/world/CameraController.h"
#include "game/world/ambient/CarManager.h"
#include "game/world/helicopter/VipHelicopter.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/live/LiveEnvironmentManager.h"
#include "game/world/live/OrnamentManager.h"
#include "game/world/roadworks/DiggingMachineManager.h"
#include "game/world/roadworks/GUIManager.h"
#include "scenes/city/CityPlan.h"
#include "support/Playing.h"

using namespace engine;
using namespace pelvaro;

namespace {

class LivingCity : public Playing {
 protected:
  // Call this before EnterGame. It stores a city with the given number of parts built and sets the
  // tunables for construction and digging to 0.
  void PresetCity(int parts) {
    Preset("IsFirstTimeStartConstructionManager", 1);
    Preset("totalChunksBuilt", parts);
    Preset("IsEffectShown", 1);
    Preset("MainLiveButtonActive", 1);
    Tune("is_constructionManager_active", 0);
    Tune("is_diggingManager_active", 0);
  }
  void OpenPanel() {
    // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
    ASSERT_TRUE(WaitUntil([&] { return TryTap("liveButton"); }, 11));
    Wait(0.6);
  }
  void LookAt(Vec3 focus, const std::string& name) {
    CameraController& camera = *LayerManager::Instance()->cameraController;
    camera.Owner().SetPosition(camera.mobileTouchCamera->PositionFor(focus, 125));
    Frames(2);
    Look(name);
  }
  // Looks the helicopter up anew on each call, so no reference is kept across a relaunch. The
  // scene must already hold one.
  static VipHelicopter& Helicopter() { return Scenes::Root().Find("VipHelicopter")->Get<VipHelicopter>(); }
  // Gives up after 100 and returns false, which is why callers wrap it in ASSERT_TRUE before
  // reading times.
  bool AwaitHelicopter(VipFlyState state) {
    return WaitUntil([=] { return Helicopter().State() == state; }, 100);
  }
  // Bad weather comes in two kinds, and tests accept either.
  static bool IsBadWeather() { return IsShowing("rain") || IsShowing("dustStrom"); }

  // With this many parts the crowd, traffic and stadium can be unlocked; with 0 their buttons stay
  // disabled.
  static constexpr int kWholeCity = 71;
};

TEST_F(LivingCity, TheHelicopterArrivesToursPaysLeavesAndReturnsOnTime) {
  PresetCity(0);
  EnterGame();
  double since = Time::Scaled();
  ASSERT_TRUE(AwaitHelicopter(VipFlyState::Coming));
  // Accepts 59.9 to 90.1 for the first arrival. Later ones are held to 60 after the helicopter has
  // gone, as checked at the end.
  EXPECT_NEAR(Time::Scaled() - since, 75, 15.1);
  ASSERT_TRUE(AwaitHelicopter(VipFlyState::IdleOnPad));
  since = Time::Scaled();
  Wait(1);
  Look("helicopter_landed");
  ASSERT_TRUE(AwaitHelicopter(VipFlyState::Flying));
  // The state stays IdleOnPad for 3 beyond restTime; the next test taps within that stretch.
  EXPECT_NEAR(Time::Scaled() - since, Helicopter().restTime + 3, 0.1);
  Wait(11);
  Look("helicopter_touring");

  Tap("helicopter");
  Wait(0.6);
  Look("helicopter_panel");
  ExpectTextsFitInEveryLanguage();
  const double reward = Economy().GetUpgradesAverage().ToDouble() * 3;
  EXPECT_NEAR(Gui().vipPanel->rewardMoney.ToDouble(), reward, 1);
  // Starting from zero, the balance read later shows the payout. It is checked as a minimum, so
  // other income does no harm.
  SetCoins(0);
  WatchVideo("adsVipButton");
  Wait(2);
  EXPECT_EQ(VipPanel::VipBonusAchievement.Get(), 1);
  EXPECT_TRUE(Gui().isStackEmpty);
  // Calls the script directly, so the check does not depend on hitting a moving object on the
  // screen.
  Helicopter().Tap();
  EXPECT_FALSE(IsShowing("vipPanel")) << "a leaving helicopter pays nothing more";
  Wait(2);
  EXPECT_GE(Coins(), reward);

  ASSERT_TRUE(AwaitHelicopter(VipFlyState::None));
  since = Time::Scaled();
  ASSERT_TRUE(AwaitHelicopter(VipFlyState::Coming));
  EXPECT_NEAR(Time::Scaled() - since, 60, 0.1);
}

TEST_F(LivingCity, AHelicopterSentAwayDuringItsSpinUpDoesNotTurnBack) {
  PresetCity(0);
  Tune("vip_time_frequency", 5);
  EnterGame();
  ASSERT_TRUE(AwaitHelicopter(VipFlyState::IdleOnPad));
  // Lands 0.2 into the 3 between the end of the rest and the take-off.
  Wait(Helicopter().restTime + 0.2);
  Tap("helicopter");
  Wait(0.5);
  Tap("noThanksButton");
  // With the waits before it, this makes 5.7 since the rest ended, well past the take-off at 3. A
  // change to Flying still pending from the spin-up would have replaced Going by now.
  Wait(5);
  EXPECT_EQ(Helicopter().State(), VipFlyState::Going);
}

TEST_F(LivingCity, TheTunablesSwitchBothOff) {
  PresetCity(0);
  // The weather counts as unlocked, so its absence below comes from the tunables and not from a
  // feature nobody bought.
  Preset("LiveWeather", 1);
  Tune("is_vip_helicopters", 0);
  Tune("is_ornaments", 0);
  EnterGame();
  Wait(12);
  EXPECT_FALSE(IsShowing("helipad") || IsShowing("liveButton") || IsBadWeather());
}

TEST_F(LivingCity, FeaturesWaitForTheirBuildingsAndForEnoughGems) {
  PresetCity(0);
  EnterGame();
  OpenPanel();
  Look("live_panel_locked");
  ExpectTextsFitInEveryLanguage();
  ExpectLabelsApartInEveryLanguage();
  // Weather is not in this list: it waits for no building, so only its price stops the purchase
  // below.
  for (const auto kind : {LiveFeature::Crowd, LiveFeature::Traffic, LiveFeature::Stadium}) {
    for (const auto& button : LiveEnvironmentManager::Instance()->features[kind].buttons)
      EXPECT_FALSE(button->IsInteractable());
  }
  SetGems(299);
  Tap("gemsWeatherButton");
  EXPECT_TRUE(IsShowing("notEnoughPanel"));
  EXPECT_EQ(Gems(), 299);
  EXPECT_FALSE(IsBadWeather());
}

struct Payment {
  const char* name;
  // Videos watched per feature; 0 means that gems or the subscription pay.
  int videos;
  // What is left of the 1050 gems granted in the test. The four prices add up to 1050, so paying
  // in gems ends at 0 and the other two ways leave the sum whole.
  int gemsLeft;
  bool subscriber;
};

class Unlocking : public LivingCity, public testing::WithParamInterface<Payment> {};

TEST_P(Unlocking, EveryFeatureOutlastsARestartAndAPrestige) {
  PresetCity(kWholeCity);
  Preset("IsVipSubscription", GetParam().subscriber ? 1 : 0);
  EnterGame();
  OpenPanel();
  SetGems(1050);
  EXPECT_FALSE(IsShowing("walker") || IsShowing("car"));
  const auto closeAt = [] { return Reach("liveEnvironmentPanel/closeButton"); };
  const auto close = closeAt();
  // Without this, two failed lookups could compare equal and hide a missing button.
  ASSERT_TRUE(close);
  for (const std::string name : {"Crowd", "Traffic", "Weather", "Football"}) {
    for (int video = 0; video < GetParam().videos; ++video) {
      // The label is read before each video, so it runs 0/3, 1/3, 2/3; the third video unlocks the
      // feature.
      EXPECT_EQ(TextOf("progress" + name + "Text"), std::to_string(video) + "/3");
      if (name == "Traffic" && video == 2) Look("live_panel");
      WatchVideo("ads" + name + "Button");
      Wait(0.2);
    }
    // A subscriber taps the same button as a buyer with gems, yet keeps all 1050.
    if (GetParam().videos == 0) Tap("gems" + name + "Button");
    EXPECT_TRUE(IsShowing("unlocked" + name));
    EXPECT_TRUE(closeAt() == close) << "the open panel keeps its size as " << name << " unlocks";
  }
  EXPECT_EQ(Gems(), GetParam().gemsLeft);
  Look("live_panel_unlocked");
  ExpectTextsFitInEveryLanguage();

  // Used after the restart and again after the prestige, so both have to bring the unlocked
  // features back without a new purchase.
  const auto expectAllOn = [&] {
    Wait(2);
    EXPECT_TRUE(IsShowing("LiveCrowd") && IsShowing("LiveTraffic") && IsShowing("staduimPlayBtn") &&
                IsBadWeather());
  };
  KillAndRelaunch();
  expectAllOn();
  EXPECT_TRUE(IsShowing("walker") && IsShowing("car"));
  EXPECT_EQ(Gems(), GetParam().gemsLeft);
  ASSERT_TRUE(WaitUntil([&] { return TryTap("prestigeButton"); }));
  Wait(0.6);
  Tap("costButton");
  // The instance is checked for null first, since this polls while the new city comes up. Parts
  // left to build show that the finished city is gone.
  ASSERT_TRUE(WaitUntil(
      [] { return ConstructionManager::Instance() && ConstructionManager::Instance()->HasPartsLeft(); }));
  expectAllOn();
  EXPECT_FALSE(IsShowing("car")) << "there are no streets yet";
  // One event per feature: neither the restart nor the prestige may report an unlock again.
  EXPECT_EQ(CountEvents("\"log_ornament_getEvent\""), 4);
}

// The last argument names the runs after the payment, so these names must be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(By, Unlocking,
                         testing::Values(Payment{"Videos", 3, 1050, false}, Payment{"Gems", 0, 0, false},
                                         Payment{"Subscription", 0, 1050, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LivingCity, WeatherKeepsOneRhythmWhileWalkersAndTheTrainGoRound) {
  PresetCity(kWholeCity);
  for (const char* key : {"LiveCrowd", "LiveTraffic", "LiveWeather", "LiveStadium"}) Preset(key, 1);
  EnterGame();
  const Object& train = *Scenes::Root().Find("train");
  EXPECT_NEAR(train.Position().z, city::kPlatform.z, 0.01);
  ASSERT_TRUE(WaitUntil(IsBadWeather));
  const double began = Time::Scaled();
  Wait(25);
  EXPECT_GT(train.Position().z, city::kNorthTunnel.z);
  Wait(13.8);
  LookAt(city::kPlatform, "train");
  EXPECT_EQ(train.LocalScale().z, -1);
  ASSERT_TRUE(WaitUntil([] { return !IsBadWeather(); }));
  // The weather lasts 60 and, as checked below, starts again 360 after its first start, which
  // leaves 300 of clear sky between.
  EXPECT_NEAR(Time::Scaled() - began, 60, 0.1);
  LookAt({-55, 0, -45}, "streets");
  LookAt(city::Plan::Current().LotNamed(city::kStadium).Centre(), "stadium");
  ASSERT_TRUE(WaitUntil(IsBadWeather, 310));
  EXPECT_NEAR(Time::Scaled() - began, 360, 0.1);
  // The second spell began at 360 and ends at 420: this wait reaches 419, still bad, and the 3
  // below reach 422, clear again.
  Wait(59);
  EXPECT_TRUE(IsBadWeather());

  const Object& walker = *ActiveObjectsNamed("walker").at(0);
  const Vec3 start = walker.Position();
  Wait(3);
  EXPECT_FALSE(IsBadWeather());
  // The walker must first be well away, or the wait for its return would succeed at the starting
  // point.
  EXPECT_GT(glm::distance(walker.Position(), start), 2);
  EXPECT_TRUE(WaitUntil([&] { return glm::distance(walker.Position(), start) < 0.2f; }));
}

TEST_F(LivingCity, TheRoadMachineLaysEachPieceOnceAndBladesClearTheTurf) {
  PresetCity(0);
  EnterGame();
  Wait(1);
  Look("turf");
  const auto sods = ActiveObjectsNamed("patch").size();
  const DiggingMachineManager& machine = *Scenes::FindAll<DiggingMachineManager>().at(0);
  // Counts from 1, so piece number laid belongs to point laid - 1: after the second piece the road
  // stands at roadChunksPoints[1].
  for (std::size_t laid = 1; laid <= machine.roadChunksPoints.size(); ++laid) {
    ASSERT_TRUE(WaitUntil([&] { return machine.diggingState == DiggingMovementState::MoveTowardsBack; }));
    EXPECT_EQ(ActiveObjectsNamed("roadworks/road").size(), laid);
    EXPECT_EQ(machine.roadChunks->Position(), machine.roadChunksPoints[laid - 1]);
    if (laid == 2) {
      // More than four sods must have gone by the second piece, but not all of them.
      EXPECT_THAT(ActiveObjectsNamed("surfacePatches/patch").size(),
                  testing::AllOf(testing::Gt(0), testing::Lt(sods - 4)));
    }
    if (laid == 4) LookAt({16, 0, 30}, "roadworks");
    // Lets the machine get on; otherwise the next wait could meet the same MoveTowardsBack and
    // count one piece twice.
    Wait(0.1);
  }
  Wait(20);
  EXPECT_EQ(machine.diggingState, DiggingMovementState::None);
}

TEST_F(LivingCity, TheOrnamentPanelSellsForGems) {
  EnterGame();
  // The holder stays inactive until the fields are wired, so the shop does not run with half of
  // them empty.
  Object& holder = Scenes::Root().AddChild("ornaments").SetActive(false);
  auto& shop = holder.Add<OrnamentManager>();
  shop.ornamentPanel = holder.AddChild("panel").Add<BasePanel>();
  shop.ornamentButton = holder.AddChild("button");
  for (auto* item : {&shop.crowd, &shop.traffic, &shop.weather}) {
    *item = {holder.AddChild("before"), holder.AddChild("after"), AddLabel(holder, "price", "", {})};
  }
  holder.SetActive(true);
  Frames(2);
  // The crowd costs 100 and leaves 50, too little for the traffic, whose call must then change
  // nothing.
  SetGems(150);
  shop.UnlockCrowds();
  shop.UnlockTraffic();
  EXPECT_EQ(Gems(), 50);
  EXPECT_TRUE(OrnamentManager::IsCrowdsUnlock.IsOn() && shop.crowd.afterButton->IsActive());
  EXPECT_FALSE(OrnamentManager::IsTrafficUnlock.IsOn() || shop.traffic.afterButton->IsActive());
}

TEST_F(LivingCity, CarsAreSpreadByTheirSteps) {
  LaunchInto([](Object& root) {
    auto& cars = root.Add<CarManager>();
    auto& button = root.Add<GUIManager>();
    cars.isSimple = true;
    for (int i = 0; i < 9; ++i) {
      // Copies get a name of their own, so they can be counted apart from the templates.
      cars.numberOfCars.push_back({root.AddChild("plain"), [](Object& copy) { copy.SetName("copy"); }});
      cars.numberOfOrnamentCars.emplace_back(root.AddChild("ornament").SetActive(false));
      // A spawn point is made from its index, so a car's x tells which point it took; the last
      // copy stands on point 8.
      cars.spawnPoints.emplace_back(i);
    }
    button.totalBulldozer = {root.AddChild("machine").SetActive(false),
                             root.AddChild("machine").SetActive(false)};
    button.totalMiniTruck = {root.AddChild("machine").SetActive(false)};
  });
  Frames(10);
  ASSERT_EQ(ActiveObjectsNamed("copy").size(), 4);
  EXPECT_EQ(ActiveObjectsNamed("copy").back()->Position().x, 8);
  Scenes::Root().Get<CarManager>().isOrnament = true;
  Frames(10);
  EXPECT_EQ(ActiveObjectsNamed("ornament").size(), 2);
  EXPECT_FALSE(IsShowing("plain"));

  // Three machines exist, all hidden. The first call shows two, the second the last one, and the
  // third finds none left.
  for (const std::size_t shown : {2, 3, 3}) {
    Scenes::Root().Get<GUIManager>().bulldozerActiveCallButton();
    EXPECT_EQ(ActiveObjectsNamed("machine").size(), shown);
  }
}

}  // namespace
