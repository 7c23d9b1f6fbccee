/*
 * Builds the achievements popup, the side button that opens it and the banner on the HUD for a
 * finished achievement. A table of series is flattened into rows, one for each target, and each
 * row's component gets its goal and the widgets it drives. The rows are appended to the
 * AchievementsManager in table order, so a row's index is its identity and the table's order must
 * be kept.
 */
#include "art/widgets/Kit.h"
#include "game/progression/achievements/AchievementCompleteTab.h"
#include "game/progression/achievements/AchievementUiTab.h"
#include "game/progression/achievements/AchievementsManager.h"
#include "game/screens/BasePanel.h"
#include "scenes/rewards/Rewards.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// Rows of one kind that follow each other.
struct Series {
  // Decides what is counted. The same type may occur in more than one series.
  AchievementType type;
  // Either the name of a picture or an emoji.
  const char* icon;
  // Each target makes its own row, in this order.
  std::vector<int> targets;
  /// A deed that is done once has no number in its description.
  bool isDeed = false;
};

/// In the order of the tunable list of targets.
std::vector<Series> AllSeries() {
  using enum AchievementType;
  // Rows are numbered straight through the table, 55 in all. BullDozer takes 0 to 2, Truck 3 to 7
  // and Weather 8. BuildHouse and Speed each come up twice, with BuildHouse at 44 to 47 and again
  // at 49, so merging such entries or adding a target in the middle would renumber the rows after
  // it.
  return {{BullDozer, "bulldozer", {1, 5, 10}},
          {Truck, "truck", {5, 10, 20, 30, 40}},
          {Weather, "🌦️", {1}, true},
          {Crowd, "🚶", {1}, true},
          {Traffic, "🚗", {1}, true},
          {Football, "⚽", {1}, true},
          {Level, "star", {5, 10, 20, 40, 60, 80, 100}},
          {Super, "bulldozer_special", {1}, true},
          {BuildingGems, "gems_1", {100, 500, 1000}},
          {Gems, "gems_2", {1500, 2000}},
          {Profit, "profit", {5, 10, 20, 40, 60, 80, 100, 150, 200}},
          {DigAreaFeet, "earth_heap", {5, 10, 20, 40, 60, 80, 100, 150, 200, 250}},
          {BuildHouse, "🏠", {1, 5, 10, 20}},
          {Speed, "bolt", {40}},
          {BuildHouse, "🏙️", {50}},
          {Golden, "golden_layers", {1}, true},
          {Permanent, "coins", {2}},
          {Speed, "bolt", {30}},
          {Vip, "🚁", {50}},
          {SpeedBooster, "booster_x2", {100}}};
}

// Builds one row and hands its parts to the AchievementUiTab. The description, the bar's text and
// the token text get no content here; they depend on the goal and the progress.
AchievementUiTab& AddRow(Parent list, int number, const Series& series, int target) {
  const RowParts parts = ListRow(list, fmt::format("Achievement{}", number), series.icon, "", "");
  auto& row = parts.row.Owner().Add<AchievementUiTab>();
  row.goal = {.achievementType = series.type, .target = target, .noSecondTextArea = series.isDeed};
  row.description = parts.title.Inset(170, 14, 290, 84);
  row.description->style.size = 36;
  // The "achieved" text takes nearly the same area as the progress bar below, so the two are
  // alternatives and should not be visible together.
  row.achievedText = parts.detail.Inset(170, 96, 290, 24).Owner();
  parts.detail.SetText(Localised("Achieved"));

  const BarParts bar = Bar(parts.row, "fillBar", kGold);
  bar.track.Inset(168, 102, 296, 28);
  bar.text.style.size = 30;
  row.fillBar = bar.fill;
  row.numberOfAchievementsText = bar.text;

  Button& claim = FreeButton(parts.action, "claimButton", "").Inset(10, 4, 0, 4);
  row.claimButton = claim;
  row.tokenText = LabelOf(claim, "tokenText").WithIcon("gem");
  row.shinyEffect = claim.Owner().Add<Shine>();
  // Sits in the same action area as the claim button, as its replacement after the claim.
  row.imageAfterClaiming =
      AddLabel(parts.action, "claimText", Localised("Claimed"), Heading(40, kGreen.Darker(0.2f))).Owner();

  // Both marks use the same corner of the row, so they too are alternatives.
  const auto mark = [&](const char* name, Color color) -> Plate& {
    return AddPlate(parts.row, name, {.color = color, .radius = kRound, .outline = 4})
        .At(Anchor::TopLeft, 36, -32)
        .Sized(48);
  };
  // AddLabel returns the label inside the plate. Going from its owner to the parent gives the
  // plate's object, so switching the stored object affects the sign and its disc together.
  row.exclamationMark =
      *AddLabel(mark("exclamationMark", kOrange), "mark", "!", Heading(32, kWhite)).Owner().Parent();
  row.tick = *AddImage(mark("tick", kGreen), "check", "check").Inset(8).Owner().Parent();
  return row;
}

Object& BuildBanner(Parent layer) {
  Box& root = AddBox(layer, "achievementCompleteTab").At(Anchor::Top, 0, -430).Sized(640, 112).Hidden();
  auto& banner = root.Owner().Add<AchievementCompleteTab>();
  // The tab and its text start at zero width and full height, so they can unfold sideways once the
  // hidden root is shown.
  banner.tab = AddPlate(root, "tab", Raised(kGold, 34)).Owner().SetLocalScale({0, 1, 1});
  banner.tabText = AddLabel(root, "tabText", Localised("AchievementDone"), OnColor(46, kGold))
                       .WithIcon("trophy")
                       .Inset(24, 8, 24, 20)
                       .Owner()
                       .SetLocalScale({0, 1, 1});
  return root.Owner();
}

}  // namespace

void BuildAchievements(const MainScreen& screen) {
  auto& manager = screen.scene.AddChild("AchievementsManager").Add<AchievementsManager>();
  Popup card(screen.panels, "AchievementPanel", Localised("Achievements"), kPurple, 980);
  manager.AchievementPanel = card.Add<BasePanel>();
  card.Close().OnClick(manager, &AchievementsManager::HideAchievementPanel);
  // Has to be set before the loop, which adds each row to this list's content.
  manager.scrollPanel = ScrollList(card.Body(), "scrollPanel", 1180);
  for (const Series& series : AllSeries()) {
    for (const int target : series.targets) {
      // The size is read before the row is appended, so it equals the index the row will get: the
      // first is Achievement0, the last Achievement54.
      const int number = static_cast<int>(manager.achievementUiTabs.size());
      manager.achievementUiTabs.emplace_back(AddRow(manager.scrollPanel->Content(), number, series, target));
    }
  }

  Button& button = SideButton(screen.leftButtons, "mainAchievementButton", "trophy",
                              Localised("AchievementsButton"), kPurple);
  manager.mainAchievementButton =
      button.OnClick(manager, &AchievementsManager::ActiveAchievementPanel).Owner();
  manager.availableIcon = Badge(button, "availableIcon").Hidden().Owner();
  manager.achievementCompleteTab = BuildBanner(screen.hud);
}

}  // namespace pelvaro
