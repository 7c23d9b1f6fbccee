/*
 * Hires managers for the digging and construction offices, puts them on duty and checks their
 * buffs, rests, tutorials and storage. EnterWith writes a ready-made roster to storage before the
 * game starts, so that a test can begin with someone at work. The helpers then tap panels open and
 * wait for a name to show or for the active digging manager to reach a state. A manager alternates
 * between a shift and a rest, and several tests check that this cycle goes on through absence,
 * closed panels and restarts.
 */
#include <nlohmann/json.hpp>

#include "engine/input/Pressable.h"
#include "engine/text/Localisation.h"
#include "engine/ui/layout/Box.h"
#include "engine/ui/layout/Canvas.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/EventManagerScript.h"
#include "game/progression/boosters/BoosterManager.h"
#include "game/staff/Manager.h"
#include "game/staff/ProjectManagers.h"
#include "game/staff/panels/ManagerSelectionPanel.h"
#include "game/world/CameraController.h"
#include "game/world/layers/LayerManager.h"
#include "playtest/Bot.h"
#include "support/Playing.h"

using namespace engine;
using namespace pelvaro;
using testing::StartsWith;

namespace {

// In seconds, and short enough for a test to wait through a whole cycle of 120.
constexpr float kShift = 20;
constexpr float kRest = 100;

// The power of 50 is a percentage, which Measure reads as 1.5. The digging kinds come first in the
// enum and end with UpgradeCost, so the comparison puts a type in its office; a new type inserted
// before that one would count as digging. The id can be the same for everyone, since loading
// renumbers the roster.
Data Someone(ManagerType type, bool isAssigned = true) {
  return {.managerRank = ManagerRank::Epic,
          .mangerType = type,
          .managerPower = 50,
          .duration = kShift,
          .coolDownTime = kRest,
          .managerName = "Terry",
          .managerPowerString = "BuffDigSpeed",
          .isDigManager = type <= ManagerType::UpgradeCost,
          .managerId = 77,
          .isAssigned = isAssigned};
}

class Staff : public Playing {
 protected:
  /// With both offices open and these on the roster.
  void EnterWith(const std::vector<Data>& hired = {}) {
    ManagerData roster;
    for (const Data& data : hired) roster.AddManager(std::make_shared<Data>(data));
    // The roster goes through the game's own writer and has to be stored before EnterGame, which
    // loads it.
    Preset("hiredAllManagers", roster.ToJson());
    // Marks both tutorials as started, which opens the offices without their guides.
    for (const char* key : {"IsDmTutorialStart", "IsCmTutorialStart"}) Preset(key, 1);
    EnterGame();
  }

  static ProjectManagers& Office() { return *ProjectManagers::Instance(); }
  static Manager& Digger() { return *Office().digging.activeManager; }
  static bool IsCameraFree() {
    return LayerManager::Instance()->cameraController->mobileTouchCamera->IsEnabled();
  }

  void TapAndSettle(std::string_view name) {
    Tap(name);
    Wait(0.5);
  }
  // A failed ASSERT in a helper returns from the helper alone; the test goes on with the failure
  // recorded.
  void WaitFor(std::string_view name, double limit = 60) {
    ASSERT_TRUE(WaitUntil([&] { return IsShowing(name); }, limit)) << name;
  }
  void WaitForState(ManagerState state) {
    ASSERT_TRUE(WaitUntil([&] { return Digger().managerState == state; }, 2 * kRest));
  }
  void OpenContracts(const std::string& office) {
    TapAndSettle(office);
    TapAndSettle("hireManagerButton");
  }
  void TakeTheHire() {
    WaitFor("oKButton");
    TapAndSettle("oKButton");
  }
  void Inspect(const std::string& name) {
    Look(name);
    ExpectTextsFitInEveryLanguage();
    ExpectGuideHandsInSight();
  }
};

TEST_F(Staff, TheTutorialLeadsFromTheFirstLayerGroupToAManagerAtWork) {
  Tune("is_diggingManager_active", 1);
  EnterGame();
  EXPECT_FALSE(IsShowing("digManagerContainer"));
  Tap("storeButton");
  // The tutorial comes once the first layer group is dug, hence the wait of up to ten minutes. The
  // store panel tapped open above must no longer be on top by then.
  WaitFor("managerTutorialPanel", 600);
  EXPECT_EQ(Gui().TopPanel(), nullptr);
  Wait(2);
  Inspect("staff_message");
  WaitFor("digManagerClickHand");
  Inspect("staff_office");
  EXPECT_FALSE(IsCameraFree());

  TapAndSettle("digManagerContainer");
  EXPECT_TRUE(IsCameraFree() && IsShowing("hireHint"));
  Inspect("staff_empty");
  TapAndSettle("hireManagerButton");
  Inspect("staff_contracts");
  TapAndSettle("freeContractHighlight");
  EXPECT_FALSE(IsShowing("managerName"));
  WaitFor("managerNewHirePanel/tutorialPanel");
  Inspect("staff_reveal");
  TapAndSettle("oKButton");
  EXPECT_TRUE(IsShowing("assignHint"));
  Inspect("staff_assign");
  TapAndSettle("assignButton");

  EXPECT_FALSE(Economy().isPanelOpen);
  WaitForState(ManagerState::Working);
  Wait(0.5);
  Look("staff_working");
  // Half a second into the shift less than the full duration is left, and the label rounds that
  // down to one second less.
  EXPECT_EQ(TextOf("digManagerCanvas/timerText"),
            FormatMinutesSeconds(Digger().managerData.duration - 1) + "s");
  EXPECT_GE(CountEvents("dig_manager"), 1);
}

TEST_F(Staff, TheFirstTapOnTheOfficeOpensItAtEveryMomentOfItsGuide) {
  Tune("is_diggingManager_active", 1);
  for (const Language language : {Language::English, Language::French}) {
    // In its flight, with its message, just after, and long after.
    for (const double moment : {0.8, 2.0, 2.9, 3.5, 30.0}) {
      const std::string when = fmt::format("{} s into the guide, in {}", moment,
                                           kLanguages.at(static_cast<std::size_t>(language)).name);
      Preset("IsDmTutorialStart", 0);
      EnterGame();
      Localisation::Current().SetLanguage(language);
      EventManagerScript::OnLanguageChange();
      // 1 calls the guide of the digging office and 0 that of the construction office.
      Office().ShowManagerTutorial(1);
      Wait(moment);
      EXPECT_TRUE(TryTap("digManagerContainer")) << when;
      Wait(0.5);
      EXPECT_TRUE(IsShowing("hiredDigManagerPanel")) << when;
      // Nothing of the guide comes back over the panel.
      Wait(5);
      EXPECT_TRUE(IsShowing("hiredDigManagerPanel")) << when;
      EXPECT_FALSE(IsShowing("managerTutorialPanel") || IsShowing("digManagerClickHand")) << when;
      Quit();
    }
  }
}

TEST_F(Staff, TheBotGetsThroughBothTutorials) {
  Tune("is_diggingManager_active", 1);
  Tune("is_constructionManager_active", 1);
  EnterGame();
  for (int minute = 0; minute < 30 && !Office().construction.activeManager; ++minute) Autoplay(*this, 60);
  EXPECT_TRUE(Office().digging.activeManager && Office().construction.activeManager);
  EXPECT_TRUE(IsCameraFree());
}

TEST_F(Staff, AnOfficeThatWasShownButNotTappedComesBackInSightWithItsHandAfterARelaunch) {
  Tune("is_constructionManager_active", 1);
  struct Case {
    bool isDigging;
    int layersDug;
  };
  // Near the end of a pit the work, and the view at a launch, are far from the office.
  for (const Case c : {Case{true, 15}, Case{true, 765}, Case{false, 15}, Case{false, 765}}) {
    const std::string office = c.isDigging ? "digManager" : "consManager";
    SCOPED_TRACE(fmt::format("{} office, {} layers dug", office, c.layersDug));
    Preset("IsFirstTimeStartLayerManager", 1);
    Preset("LayersCompleted", c.layersDug);
    Preset("IsManagerTutorialCalledFromLm", c.isDigging ? 1 : 0);
    Preset("IsCmTutorialStartedFromCm", c.isDigging ? 0 : 1);
    for (const char* key : {"IsDmTutorialStart", "IsCmTutorialStart"}) Preset(key, 0);
    EnterGame();
    BoosterManager::Instance()->ActivateNewBooster(2, 120);
    Office().ShowManagerTutorial(c.isDigging ? 1 : 0);
    WaitFor(office + "ClickHand");

    Relaunch();
    WaitFor(office + "ClickHand", 5);
    EXPECT_FALSE(IsShowing(c.isDigging ? "consManagerContainer" : "digManagerContainer"))
        << "it was never called";
    Wait(1.5);
    Look(fmt::format("staff_office_relaunched_{}_{}", office, c.layersDug));
    // The booster started above puts its timer on the screen. Were it not showing, the overlap
    // check below could pass for lack of anything in the way.
    ASSERT_TRUE(std::ranges::any_of(VisibleTexts(),
                                    [](const Seen& text) { return text.name == "boosterTimerText"; }));
    Object& guide = *ActiveObjectsNamed(office + "ClickHand/guide").front();
    const Rect hand = guide.Find("hand")->Get<Box>().ScreenRect();
    for (const Painted& painted : Canvas::ScreenCover()) {
      EXPECT_FALSE(painted.all.Meets(hand)) << painted.box->Owner().Name() << " stands over the hand";
    }
    ASSERT_TRUE(Reach(office + "Container").has_value()) << "the office is in view";
    const Object& building = *ActiveObjectsNamed(office + "Container").front();
    // The centre of the ring is the spot the hand points to, and it has to fall within the area of
    // the office that takes taps.
    EXPECT_TRUE(
        building.Get<Pressable>().ScreenRect().Contains(guide.Find("ring")->Get<Box>().ScreenRect().Centre()))
        << "the hand points at the office";
    ExpectGuideHandsInSight();
    TapAndSettle(office + "Container");
    EXPECT_TRUE(IsShowing(c.isDigging ? "hiredDigManagerPanel" : "hiredConsManagerPanel"));
    EXPECT_TRUE(IsCameraFree());
    Quit();
  }
}

TEST_F(Staff, ATutorialWaitsUntilAHireIsDone) {
  EnterWith();
  SetGems(50);
  OpenContracts("digManagerContainer");
  Tap("hireRareButton");
  // Called in the middle of a hire, the tutorial is put off until the new manager has been
  // assigned.
  Office().ShowManagerTutorial(0);
  TakeTheHire();
  EXPECT_EQ(Office().totalHiredManagers, 1);
  EXPECT_FALSE(IsShowing("managerTutorialPanel"));
  TapAndSettle("assignButton");
  EXPECT_TRUE(IsShowing("managerTutorialPanel"));
}

TEST_F(Staff, EachKindIsHiredByEveryContractReRolledAssignedReplacedAndTakenOff) {
  EnterWith();
  for (const bool isDigging : {true, false}) {
    const std::string office = isDigging ? "digManagerContainer" : "consManagerContainer";
    OpenContracts(office);
    TapAndSettle("closeButton");
    OpenContracts(office);
    SetGems(49);
    TapAndSettle("hireRareButton");
    EXPECT_EQ(Gems(), 49);
    TapAndSettle("notEnoughPanel/closeButton");
    WatchVideo("adsManagerButton");
    TakeTheHire();

    // The rare contract costs 50, one more than the 49 tried above, and the epic one 120, so 175
    // leaves 5.
    SetGems(175);
    for (const char* contract : {"hireRareButton", "hireEpicButton"}) {
      TapAndSettle("hireManagerButton");
      Tap(contract);
      WaitFor("oKButton");
      // A copy, so that the comparison is with the hire as it was before the re-roll.
      const Data first = *Office().lastHiredManager;
      WatchVideo("adsReRollButton");
      EXPECT_FALSE(IsShowing("oKButton"));
      TakeTheHire();
      const Data& hired = *Office().managers.managerList.back();
      EXPECT_NE(hired.managerName, first.managerName);
      EXPECT_EQ(hired.managerRank, first.managerRank);
      EXPECT_EQ(hired.isDigManager, isDigging);
    }
    EXPECT_EQ(Gems(), 5);

    TapAndSettle("assignButton");
    const int replaced = Office().KindOf(isDigging).activeManager->managerData.managerId;
    TapAndSettle(office);
    TapAndSettle("assignButton");
    EXPECT_NE(Office().KindOf(isDigging).activeManager->managerData.managerId, replaced);
    TapAndSettle(office);
    Inspect(isDigging ? "staff_roster_dig" : "staff_roster_cons");
    TapAndSettle("unAssignButton");
    // An office hires three: by video, rare and epic. A re-roll replaces a hire and adds none, so
    // the two offices come to 6 below.
    EXPECT_EQ(ActiveObjectsNamed("availableManager").size(), 3u);
    TapAndSettle("closeButton");
    Wait(6);
    EXPECT_FALSE(IsShowing("manager"));
  }
  KillAndRelaunch();
  EXPECT_EQ(Office().totalHiredManagers, 6);
  EXPECT_EQ(Gems(), 5);
}

TEST_F(Staff, TheFreeContractCountsFromTheHire) {
  EnterWith();
  OpenContracts("digManagerContainer");
  Tap("freeContractHighlight");
  TakeTheHire();
  // 1790 s of the hour leave 1810, or 30:10, and the taps take a few seconds off that.
  Relaunch(1790);
  OpenContracts("digManagerContainer");
  EXPECT_THAT(TextOf("freeContracts/timerText"), testing::MatchesRegex("00:(29|30):..s"));
  Inspect("staff_waiting");
  // Calls the hire directly, since it must refuse during the wait however it is reached.
  Office().managerSelectionPanel->HireFreeManager();
  EXPECT_FALSE(IsShowing("managerNewHirePanel"));
  // Completes the hour, 1790 + 1810 = 3600 s, with the panel still open.
  Away(1810);
  Frames();
  EXPECT_TRUE(IsShowing("adsManagerButton"));
}

TEST_F(Staff, TheOddsOnTheContractsAreThoseOfTheRolls) {
  constexpr int kRolls = 20000;
  EnterWith();
  OpenContracts("consManagerContainer");
  const ManagerSelectionPanel& panel = *Office().managerSelectionPanel;
  for (const auto* contract : {&panel.freeContracts, &panel.rareContracts, &panel.epicContracts}) {
    std::array<double, 4> percent{};
    // One roll adds 0.005, so the sums are percentages. Over 20,000 rolls a chance of 50% has a
    // standard deviation of about 0.35 points, so the tolerance of 1.5 is more than four of them.
    for (int i = 0; i < kRolls; ++i) percent[IndexOf(contract->Roll())] += 100.0 / kRolls;
    for (std::size_t grade = 0; grade < percent.size(); ++grade) {
      EXPECT_NEAR(std::stoi(contract->odds[grade].text->Text()), percent[grade], 1.5);
    }
  }
  EXPECT_EQ(panel.freeContracts.RankFor(0), ManagerRank::Epic);
  EXPECT_EQ(panel.freeContracts.RankFor(75), ManagerRank::Rare);
  EXPECT_EQ(panel.rareContracts.PercentFor(ManagerRank::Epic), 0);
}

class Buffs : public Staff, public testing::WithParamInterface<ManagerType> {
 protected:
  /// The value that the buff changes, with a gain of 50% as 1.5.
  static double Measure() {
    GameManager& economy = Economy();
    switch (GetParam()) {
      case ManagerType::DiggingPower:
        // The buff adds a share of the employee speed: if that speed is 4, a gain of 2 gives 1 + 2
        // / 4 = 1.5.
        return 1 + (economy.CurrentSpeed() - economy.currentSpeed) / economy.EmployeeSpeed();
      case ManagerType::TruckPower:
        return 1 + (economy.CurrentSpeedForTruck() - economy.currentSpeed) / economy.EmployeeSpeed();
      case ManagerType::DiggingEarning:
        return economy.GetCurrentEarning().ToDouble() / economy.currentEarningAmount.ToDouble();
      case ManagerType::TruckCapacity: return 1 + economy.truckCapacityPercentage / 100.0;
      default: break;
    }
    // UpgradeCost is measured by buying. With twice the price in hand, paying all of it leaves 1
    // and paying half leaves 1.5. The price has to be read before the purchase, which may change
    // it. A type without a case above would land here too.
    const double price = economy.currentEarningUpgradePrice.ToDouble();
    SetCoins(2 * price);
    economy.UpdateEmployeeEarning();
    return Coins() / price;
  }
};

TEST_P(Buffs, HoldDuringAShiftAndNotDuringTheRest) {
  EnterWith({Someone(GetParam())});
  EXPECT_NEAR(Measure(), 1.5, 0.01);
  // About 30 s in, the manager is 10 s into the rest. After the next wait, at about 135 s, the
  // second shift has run for 15 s and ends at 140, so the checks that follow have little time to
  // spare.
  Wait(kShift + 10);
  EXPECT_NEAR(Measure(), 1, 0.01);
  Wait(kRest + 5);
  EXPECT_NEAR(Measure(), 1.5, 0.01);
  Tap(GetParam() <= ManagerType::UpgradeCost ? "digManagerContainer" : "consManagerContainer");
  Wait(0.5);
  Tap("unAssignButton");
  EXPECT_NEAR(Measure(), 1, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Staff, Buffs,
                         testing::Values(ManagerType::DiggingPower, ManagerType::DiggingEarning,
                                         ManagerType::UpgradeCost, ManagerType::TruckCapacity,
                                         ManagerType::TruckPower));

TEST_F(Staff, ShiftAndRestSurviveARestart) {
  EnterWith({Someone(ManagerType::DiggingPower), Someone(ManagerType::TruckPower)});
  WaitForState(ManagerState::Working);
  Wait(5);
  Look("staff_site");
  Relaunch();
  // 12 s give or take 3 rules out a shift begun afresh by the restart, whose bar would be near an
  // end, at 0 or 20.
  EXPECT_NEAR(Digger().GetFillBarValue() * kShift, 12, 3);
  EXPECT_TRUE(Economy().isDiggingPowerActive);

  WaitForState(ManagerState::Waiting);
  Relaunch(50);
  Inspect("staff_resting");
  // 50 of the 100 s have passed and loading takes a little more, so forty-odd remain.
  EXPECT_THAT(TextOf("digManagerCanvas/timerText"), StartsWith("Ready in 00:4"));
  EXPECT_FALSE(Economy().isDiggingPowerActive);
  // 100 s outlasts the forty-odd of rest and the shift of 20 after it, yet the manager must be at
  // work on return.
  Away(kRest);
  Frames(2);
  EXPECT_TRUE(Economy().isDiggingPowerActive);
}

TEST_F(Staff, TheSlotSaysWhetherItsManagerWorksOrRests) {
  EnterWith({Someone(ManagerType::DiggingPower)});
  WaitForState(ManagerState::Working);
  TapAndSettle("digManagerContainer");
  EXPECT_EQ(TextOf("onDuty"), "On duty");
  WaitForState(ManagerState::Waiting);
  Frames();
  EXPECT_EQ(TextOf("onDuty"), "Resting");
  EXPECT_THAT(TextOf("assignedManager/readyTimeText"), StartsWith("Ready in"));
  Inspect("staff_slot_resting");
  Tap("unAssignButton");
  EXPECT_EQ(TextOf("onDuty"), "On duty") << "the empty slot waits for someone to put on duty";
}

TEST_F(Staff, ALeavingFigureLeavesTheKeysAlone) {
  Preset("IsManagerAvailable1", 1);
  EnterWith({Someone(ManagerType::DiggingPower), Someone(ManagerType::DiggingEarning, false)});
  const StoredText status{"ActiveManagerStatusDiggingManager"};
  WaitForState(ManagerState::Working);
  TapAndSettle("digManagerContainer");
  Tap("assignButton");
  // While the replaced figure walks off, two are in the scene and one status key serves the
  // office. The one leaving must not write its own state over that of the new manager.
  while (ActiveObjectsNamed("manager").size() > 1) {
    Frames();
    ASSERT_NE(status.Get(), "BackFromWork");
  }
  EXPECT_TRUE(Economy().isDiggingEarningActive && !Economy().isDiggingPowerActive);

  TapAndSettle("digManagerContainer");
  Tap("unAssignButton");
  // The keys go with the manager who is taken off; the figure on its way out must not write them
  // back.
  Away(1);
  Wait(6);
  EXPECT_FALSE(status.Exists() || StoredText("ActiveManagerTimerDiggingManager").Exists());
}

TEST_F(Staff, ACardRestsWhileItsPanelIsClosed) {
  EnterWith({Someone(ManagerType::DiggingPower)});
  TapAndSettle("digManagerContainer");
  TapAndSettle("unAssignButton");
  // Refused, because taking someone off in mid-shift starts the rest.
  Tap("assignButton");
  EXPECT_FALSE(Office().digging.activeManager);
  Tap("closeButton");
  // The rest of 100 s less these 43 and the short waits around them leaves fifty-odd, provided
  // that it goes on while the panel is closed.
  Wait(43);
  TapAndSettle("digManagerContainer");
  EXPECT_THAT(TextOf("availableManager/readyTimeText"), StartsWith("Ready in 00:00:5"));
  // 60 s is more than can be left of the rest, so the card can be assigned again.
  Relaunch(60);
  TapAndSettle("digManagerContainer");
  Tap("assignButton");
  EXPECT_TRUE(Office().digging.activeManager);
}

TEST_F(Staff, ALoadedRosterIsRenumberedAndTheNamesGoOnFromIt) {
  EnterWith(std::vector(40, Someone(ManagerType::DiggingPower, false)));
  EXPECT_EQ(Office().managers.managerList.back()->managerId, 39);
  EXPECT_EQ(Office().managers.managerList.back()->managerIcon, "staff/dig_epic_man");
  DataPtr drawn;
  while (!drawn || drawn->isFemaleManager) drawn = Office().GetRareManager(true);
  // Names continue after the forty men on the loaded roster, so the next man drawn has a known
  // one; the loop above skips any women drawn before him.
  EXPECT_EQ(drawn->managerName, "Flint");
  Office().SaveData();
  // Counts the fields written for a manager, so adding or dropping one changes the 13.
  EXPECT_EQ(nlohmann::json::parse(ProjectManagers::hiredAllManagers.Get())["managerList"][0].size(), 13u);
}

TEST_F(Staff, ARosterThatCannotBeReadIsSetAside) {
  // The first text breaks off in the middle of the JSON; the second parses, but its manager lacks
  // nearly all the fields.
  const std::string cutShort = R"({"managerList":[{"manag)",
                    incomplete = R"({"managerList":[{"managerRank":9}]})";
  for (const std::string& text : {cutShort, incomplete}) {
    Preset("hiredAllManagers", text);
    EnterGame();
    EXPECT_EQ(Office().totalHiredManagers, 0);
    Quit();
  }
  EnterGame();
  // The second text gets a key of its own, so that it does not overwrite the first.
  EXPECT_EQ(StoredText("hiredAllManagersUnreadable").Get(), cutShort);
  EXPECT_EQ(StoredText("hiredAllManagersUnreadable2").Get(), incomplete);
}

TEST_F(Staff, NothingOfItShowsWhileItIsSwitchedOff) {
  Tune("is_managers", 0);
  Tune("is_diggingManager_active", 1);
  EnterWith({Someone(ManagerType::DiggingPower)});
  ASSERT_TRUE(WaitUntil([] { return LayerManager::Instance()->layerParentCount > 0; }, 600));
  EXPECT_FALSE(ProjectManagers::Instance() || IsShowing("digManagerContainer") ||
               Economy().isDiggingPowerActive);
  // The roster stays in storage while the feature is off.
  EXPECT_THAT(ProjectManagers::hiredAllManagers.Get(), testing::HasSubstr("Terry"));
}

}  // namespace
