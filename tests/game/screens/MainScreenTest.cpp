/*
 * Checks the main screen's upgrade buttons, video offers, panel stack and side columns in a
 * running game. Tests set tunables and stored values before EnterGame, then steer the economy by
 * setting coins or prices directly. The results are read both from the labels and from Economy(),
 * so a label that falls behind the state is caught. AddPanel supplies plain panels for the stack
 * test, and SideButtons takes the snapshots that the movement test compares.
 */
#include "art/widgets/Popup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Box.h"
#include "game/screens/BasePanel.h"
#include "playtest/Savegames.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

class MainScreenTest : public Playing {
 protected:
  static BasePanel& AddPanel(const std::string& name) {
    Popup card(*ActiveObjectsNamed("mainCanvas/panels").at(0), name, name);
    // The reference is returned after card has gone out of scope, so the panel must belong to the
    // scene and not to card.
    auto& panel = card.Add<BasePanel>();
    card.Close().OnClick(panel, &BasePanel::ClosePanel);
    return panel;
  }

  /// Where the middle of each button of the side columns that shows now stands, in pixels, by name.
  static std::map<std::string, Vec2> SideButtons() {
    // Places are keyed by button name alone, so names must be unique across both columns or one
    // place overwrites the other.
    std::map<std::string, Vec2> places;
    for (const char* column : {"leftButtons", "rightButtons"}) {
      for (Object* object : ActiveObjectsNamed(column)) {
        for (Button* button : object->FindAllBelow<Button>()) {
          // The column being active is not enough, as a button inside it can still be hidden.
          if (button->Owner().IsActive())
            places[button->Owner().Name()] = button->Frame().ScreenRect().Centre();
        }
      }
    }
    return places;
  }
};

TEST_F(MainScreenTest, AnUpgradeIsPaidShownAndReportedAtEveryFifthLevel) {
  EnterGame();
  Tap("employeeEarningButton");
  // A tenth of a second after the tap the button is caught in its pulse, above its normal scale.
  Wait(0.1);
  EXPECT_GT(Gui().employeeEarning.button->Owner().LocalScale().x, 1.02f);
  EXPECT_EQ(Economy().earningIndex, 1);

  SetCoins(1e12);
  // One tap before and six here make seven, hence Lv. 7.
  for (int i = 0; i < 6; ++i) Tap("employeeEarningButton");
  EXPECT_LT(Coins(), 1e12);
  EXPECT_EQ(TextOf("employeeEarningLevelText"), "Lv. 7");
  EXPECT_EQ(TextOf("employeeEarningPriceText"), Economy().currentEarningUpgradePrice.ToString());
  EXPECT_EQ(TextOf("totalMoney"), Economy().totalMoney.ToString());
  // Levels 1 and 6 are reported and 2 is not, which is a step of five counted from 1.
  EXPECT_GT(CountEvents("earning_upgrade_1"), 0);
  EXPECT_GT(CountEvents("earning_upgrade_6"), 0);
  EXPECT_EQ(CountEvents("earning_upgrade_2"), 0);
}

TEST_F(MainScreenTest, NegativeUpgradeTimesInTheTestFileStillMakeEveryUpgradeCost) {
  for (const char* line : {"profit", "hiring", "speed"})
    Tune(fmt::format("upgrade_time_seconds_{}", line), -1);
  EnterGame();
  SetCoins(1e6);
  for (int i = 0; i < 3; ++i) {
    for (const char* button : {"employeeEarningButton", "employeeCountButton", "employeeSpeedButton"}) {
      Tap(button);
    }
  }
  EXPECT_LT(Coins(), 1e6);
  for (const Money& price : {Economy().currentEarningUpgradePrice, Economy().currentEmployeeCountPrice,
                             Economy().currentSpeedUpgradePrice}) {
    // Three taps on each button must have raised all three prices above 500, so none of the lines
    // stays free.
    EXPECT_GT(price.ToDouble(), 500);
  }
}

TEST_F(MainScreenTest, AVideoIsOfferedAfterThreeSecondsOfSavingUpButNeverAtTheMaximum) {
  Tune("is_upgrade_button_rv", 0);
  EnterGame();
  // The loop ends only when the speed reaches its maximum, so the coins must cover all of its
  // levels.
  SetCoins(1e30);
  while (!Economy().isSpeedMax) Tap("employeeSpeedButton");
  EXPECT_EQ(TextOf("employeeSpeedPriceText"), "MAX");

  // A price of 1e20 against no coins keeps the player saving up. The offer must be missing at 2.9
  // seconds and there at 3.4.
  Economy().currentEarningUpgradePrice = Money(1e20);
  SetCoins(0);
  Wait(2.9);
  EXPECT_FALSE(IsShowing("rvEarningButton"));
  Wait(0.5);
  EXPECT_TRUE(IsShowing("rvEarningButton"));
  // Speed was bought to its maximum above, so it gets no offer although the coins are at zero.
  EXPECT_FALSE(IsShowing("rvSpeedButton"));
  Gui().UpdateOfferBadgesText(25);
  Look("main-screen");
  ExpectTextsFitInEveryLanguage();
  // The offer's badge keeps clear of the price below it.
  ExpectLabelsApartInEveryLanguage();

  SetCoins(1e30);
  EXPECT_FALSE(IsShowing("rvEarningButton"));
}

TEST_F(MainScreenTest, OnlyTheShopOpensOverAnotherPanelAndOnlyForMissingGems) {
  EnterGame();
  Gui().shopPanel = AddPanel("shop");
  Gui().ShowPopUp(AddPanel("first"));
  // The shop is refused while another panel is open. Below, the same shop opens over "first"
  // because it is reached through the not-enough-gems panel.
  Gui().ShowPopUp(*Gui().shopPanel);
  EXPECT_FALSE(IsShowing("panels/shop"));

  Gui().ShowNotEnoughPanel();
  Wait(0.5);
  Look("not-enough");
  ExpectTextsFitInEveryLanguage();
  Tap("toShopButton");
  EXPECT_FALSE(IsShowing("panels/first"));

  Tap("shop/closeButton");
  // The permission to open over a panel ends when the shop closes, and the bonuses stay hidden
  // until "first" is closed as well.
  EXPECT_FALSE(Gui().canShowStore);
  EXPECT_FALSE(IsShowing("bonusesPanel"));
  Tap("first/closeButton");
  EXPECT_TRUE(IsShowing("bonusesPanel"));
  EXPECT_TRUE(Gui().isStackEmpty);
  EXPECT_FALSE(Economy().isPanelOpen);
}

TEST_F(MainScreenTest, NoSideButtonMovesWhileASavedGameStarts) {
  WithStore([](Store& store) { savegames::CityUnderWay(store, 6, 12); });
  // The live button has shown before, and will again a few seconds into this launch.
  Preset("MainLiveButtonActive", 1);
  Tune("is_Limited_offer_active", 1);
  EnterGame();
  std::map<std::string, Vec2> first = SideButtons();
  const std::size_t atFirst = first.size();
  EXPECT_GE(atFirst, 4u);
  while (SecondsPlayed() < 20) {
    Wait(0.25);
    for (const auto& [name, place] : SideButtons()) {
      // emplace leaves an existing entry alone, so seen holds the earlier place. A button that has
      // just come in is stored with its present place, giving a distance of 0 and no failure.
      const auto [seen, isNew] = first.emplace(name, place);
      if (glm::distance(seen->second, place) < 1) continue;
      ADD_FAILURE() << name << " moved at " << SecondsPlayed() << " s";
      // Storing the new place reports a move once, not again at each later sample.
      seen->second = place;
    }
  }
  EXPECT_TRUE(first.contains("liveButton"));
  // Without a late button the columns would have had no reason to shift, and the test would prove
  // nothing.
  EXPECT_GT(first.size(), atFirst) << "no button came in";
}

}  // namespace
}  // namespace pelvaro
