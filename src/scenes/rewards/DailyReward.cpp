/*
 * Builds the seven-day reward calendar: its manager and timer, the popup with a tile for each day,
 * the claim button and the side button that opens the popup. The reward amounts are written into
 * the manager first, because the tiles print them while they are being built. Each tile registers
 * itself with the manager, so the order of building is the order of the days. The claim button and
 * the countdown share one slot.
 */
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/core/GameManager.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/progression/daily/PlayClaimAnimation.h"
#include "game/progression/daily/RewardedTimer.h"
#include "game/screens/BasePanel.h"
#include "scenes/rewards/Rewards.h"

namespace pelvaro {

using namespace engine;
using namespace theme;
using enum SetDailyReward::DailyRewardType;

namespace {

/// A tile that takes the tap, with its day along the top and a veil with a tick for when it is claimed.
Button& AddDay(Parent parent, DailyRewardManager& calendar, std::string name,
               SetDailyReward::DailyRewardType reward, Color color) {
  auto& button = AddPlate(parent, std::move(name), Raised(color.Lighter(0.3f), 30)).Owner().Add<Button>();
  button.greysOut = false;
  // The tile passes itself along, so one handler can serve all the days. Both captures refer to
  // components and not to locals, so they stay valid after this function returns.
  button.OnClick([&calendar, &button] { calendar.DayButtonClick(button); });
  button.Owner().Add<SetDailyReward>().state = reward;
  // Left empty here and looked up by name in AddWeek, so the name has to match there.
  AddBox(button, "goods");
  Plate& header =
      AddPlate(button, "header", {Ink(color).WithAlpha(0.45f), 22}).At(Anchor::Top, 0, -38).Wide(52, 12);
  Label& dayText = AddLabel(header, "dayText", "", Heading(34, kWhite)).Inset(8, 0, 8, 0);
  Plate& veil = AddPlate(button, "claimedMark", {kCream.WithAlpha(0.6f), 30}).Hidden();
  Plate& done = AddPlate(veil, "header", {kGreen.Darker(0.15f), 22}).At(Anchor::Top, 0, -38).Wide(52, 12);
  AddLabel(done, "claimedText", Localised("Claimed"), Heading(32, kWhite)).Inset(8, 0, 8, 0);
  Plate& tick =
      AddPlate(button, "tick", Raised(kGreen, kRound)).At(Anchor::TopRight, -54, -112).Sized(84).Hidden();
  AddImage(tick, "check", "check").Inset(15, 10, 15, 20);
  tick.Owner().Add<PlayClaimAnimation>();
  // The position in this list stands for the day: index 0 is day one, index 6 the wide tile of day
  // seven. Tiles therefore have to be added in day order.
  calendar.rewardedBtns.push_back({button, dayText, veil.Owner(), tick.Owner()});
  return button;
}

/// The words may take two lines. Side by side, goods keep their words well apart.
void AddGoods(Parent parent, const Benefit& goods, Color color, float x, float width) {
  // The picture and its words share the same x, so one number moves the whole column.
  AddImage(parent, "picture", goods.icon).At(x, 4).Sized(136);
  AddLabel(parent, "amount", goods.text, OnColor(36, color)).At(x, -96).Sized(width, 72);
}

// Needs the gem and coin amounts to be set on the calendar already, as they are turned into text
// here and a later change would not reach the tiles.
void AddWeek(Parent body, DailyRewardManager& calendar) {
  struct DayLook {
    SetDailyReward::DailyRewardType reward;
    Benefit goods;
    Color color;
  };
  // One entry for each of the days one to six, in order. Only days two and four print amounts from
  // the calendar; the others have fixed texts, so a change to those rewards has to be made here
  // too.
  const DayLook days[] = {
      {GetTimeJumpReward, {"time_warp_1", Localised("ShopTimeWarp")}, kGold},
      {Get50GemsReward, {"gems_1", std::to_string(calendar.gemsInDailyReward.gemsInDay2)}, kPurple},
      {GetX5SpeedRewardFor15min, {"booster_x5", Localised("BoosterRuns", 5)}, kTeal},
      {Get45kCoinsReward, {"coins", calendar.currencyInDailyReward.moneyInDay4.ToString()}, kGreen},
      {GetSuperTruckReward, {"bulldozer_special", Localised("DailySuper")}, kOrange},
      {GetX2CoinsEarningRewardFor5min, {"profit", Localised("BenefitEarnings")}, kBlue},
  };
  Layout& grid = AddGrid(body, "days", 3, {18, 18}).Wide(0).Hugging();
  for (const auto& [reward, goods, color] : days) {
    Button& day = AddDay(grid, calendar, "dayButton", reward, color).Sized(268, 280);
    // Every tile has a child called "goods", so the search starts from this day's own object.
    AddGoods(*day.Owner().Find("goods"), goods, color, 0, 256);
  }

  Button& last = AddDay(AddBox(body, "lastDay").Wide(280), calendar, "7thDayButton", MegaRewardPack, kPink);
  calendar.megaRewardButton = last.Owner().Get<SetDailyReward>();
  Object& shelf = *last.Owner().Find("goods");
  const Benefit all[] = {{"coins", calendar.currencyInDailyReward.moneyInDay7.ToString()},
                         {"gems_3", std::to_string(calendar.gemsInDailyReward.gemsInDay7)},
                         {"booster_x3", Localised("BoosterRuns", 3)},
                         {"golden_layers", Localised("DailyGolden")}};
  // std::exchange passes the current x and then steps it by 202, giving -303, -101, 101 and 303,
  // which is centred on the shelf. With a width of 164 the texts stay 38 apart.
  for (float x = -303; const Benefit& goods : all)
    AddGoods(shelf, goods, kPink, std::exchange(x, x + 202), 164);

  // One sine wave over the cycle: 1 at the start, 1.04 at a quarter, 1 at half, 0.96 at three
  // quarters and 1 again at the end, so a repeat joins without a jump.
  const auto swell = [&shelf](float progress) {
    shelf.SetLocalScale(1 + 0.04f * std::sin(2 * kPi * progress));
  };
  // The "Play" flag alone drives it: true starts the swelling, false returns to rest.
  calendar.seventhDayRewardAnimations = shelf.Add<Animator>()
                                            .AddJoint(shelf)
                                            .AddState("Rest", {})
                                            .AddState("Swell", {.pose = swell})
                                            .AddTransition("Rest", "Swell", "Play", true)
                                            .AddTransition("Swell", "Rest", "Play", false);
}

}  // namespace

void BuildDailyReward(const MainScreen& screen) {
  Object& home = screen.scene.AddChild("DailyRewardManager");
  auto& calendar = home.Add<DailyRewardManager>();
  screen.economy.dailyRewardManager = calendar;
  // Both reward amounts have to be in place before AddWeek runs below.
  calendar.gemsInDailyReward = {.gemsInDay2 = 50, .gemsInDay7 = 150};
  calendar.currencyInDailyReward = {Money(45, MoneyPrefix::K), Money(5, MoneyPrefix::M)};
  calendar.rewardedTimer = home.Add<RewardedTimer>();
  // The manager and the timer refer to each other, so both have to exist before this link is made.
  calendar.rewardedTimer->dailyRewardManager = calendar;

  Popup card(screen.panels, "dailyRewardPanel", Localised("DailyTitle"), kRed);
  calendar.dailyRewardPanel = card.Add<BasePanel>();
  card.Close().OnClick(calendar, &DailyRewardManager::HidePanel);
  AddWeek(card.Body(), calendar);
  // The index fixes the meaning of each slot: 0 is ready to claim, 1 is claimed, 2 is come back
  // later. Reordering the keys would put the wrong text in a slot.
  for (int i = 0; const char* saying : {"DailyReady", "DailyClaimed", "DailyComeBack"}) {
    calendar.claimButtonObjects[i++] = Paragraph(card.Body(), saying, Localised(saying), 60).Owner();
  }
  // The claim button and the countdown that takes its place share one slot of the claim button's size, so the
  // open panel keeps its size on a claim and its close button stays under the finger.
  Box& slot = AddBox(card.Actions(), "claimSlot").Sized(520, 140);
  Button& claim = FreeButton(slot, "claimButton", Localised("Claim")).Sized(520, 140);
  claim.OnClick(calendar, &DailyRewardManager::GetReward).Owner().Add<Shine>();
  calendar.claimButton = claim.Owner();
  calendar.rewardedTimer->currentTime = TimerTag(slot, "currentTime").Sized(400, 84);
  calendar.TimerTab = calendar.rewardedTimer->currentTime->Owner();

  Button& button =
      SideButton(screen.leftButtons, "dailyButton", "gift", Localised("DailyButton"), kTeal).Hidden();
  calendar.dailyButton = button.OnClick(calendar, &DailyRewardManager::ActiveDailyRewardPanel).Owner();
  calendar.daliyClaimAlert = Badge(button, "daliyClaimAlert").Owner();
}

}  // namespace pelvaro
