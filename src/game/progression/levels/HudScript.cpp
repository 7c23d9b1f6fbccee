/*
 * Drives the level bar, which fills with time, gives way to the level button when full and starts
 * again on a level-up. StartLevelFillBar runs the tween, ShowTutorial swaps in the button, and
 * LevelUp raises the stored CurrentLevel, copies it to the GameManager and begins the next fill.
 * Each new level is also reported to analytics and achievements. At levels set by tunables,
 * RateUsLevelUpCondition can ask for a rating after a short delay.
 */
#include "game/progression/levels/HudScript.h"

#include "engine/text/Dates.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/progression/levels/RateUsManager.h"
#include "game/screens/GameTutorial.h"

namespace pelvaro {
namespace {

using namespace engine;

constexpr int kLevelSeconds = 30;
constexpr int kTenths = 10;
constexpr double kAchievementReportDelay = 1;
constexpr double kRatePromptDelay = 5;
constexpr double kSecondsPerHour = 3600;

/// Each whole tenth of the bar saves its share of the time, though the first does only once it is passed.
int SecondsToFill(float progress) {
  if (progress <= 1.0f / kTenths) return kLevelSeconds;
  // A bar at 0.35 has three whole tenths worth 3 seconds each, so 30 - 9 = 21 seconds remain; a
  // full bar leaves 0.
  return kLevelSeconds - kLevelSeconds / kTenths * static_cast<int>(progress * kTenths);
}

bool IsMilestone(int level) {
  struct Range {
    int last;
    int every;
  };
  // The first range that reaches the level decides, so the rows must stay in rising order. Level
  // 105 falls in the second and fails, as 105 % 10 is 5; 110 passes, and above 300 nothing does.
  constexpr Range kRanges[] = {{100, 5}, {200, 10}, {300, 20}};
  for (const Range& range : kRanges) {
    if (level <= range.last) return level % range.every == 0;
  }
  return false;
}

void ReportLevel(int level) {
  UniversalAnalyticsManager::LogCustomEvent(fmt::format("Level:Level_{}", level));
  const std::string key = fmt::format("Level {}", level);
  if (IsMilestone(level) && UniversalAnalyticsManager::TryGetAdjustEventToken(key))
    UniversalAnalyticsManager::LogCustomEvent(fmt::format("MultipleLevels:Level_{}", level), "", "", key);
}

bool IsRatePromptDueAgain(const Preferences& tunables) {
  const auto last = ParseGeneralDate(tunables.rate_date);
  // A date that is missing or cannot be read counts as due. With a rating_frequency of 24, 24 *
  // 3600 = 86400 seconds must have passed.
  return !last || SecondsBetween(*last, Time::Wall()) >= tunables.rating_frequency * kSecondsPerHour;
}

void AskForRating() {
  RateUsManager::Instance()->ShowLikeUsPanel();
  // Stamped when the panel is shown, so the next gap is measured from the prompt and not from when
  // it was scheduled.
  Preferences::Instance().rate_date = FormatGeneralDate(Time::Wall());
}

}  // namespace

void HudScript::OnStart() {
  StartLevelFillBar(SecondsToFill(levelFillBar->Fill()));
  GameManager::Instance()->currentLevel = CurrentLevel.Get();
  After(kAchievementReportDelay,
        [] { EventManagerScript::OnAchievementCompleted(AchievementType::Level, CurrentLevel.Get()); });
}

void HudScript::StartLevelFillBar(int timeToComplete) {
  levelButton->SetActive(false);
  levelFillBarParent->SetActive(true);
  levelText->SetText(
      Caption([level = CurrentLevel.Get()] { return fmt::format("{}. {}", Tr("Level"), level); }));
  levelFillBar->SetFill(LevelFillBarProgress.Get());
  // Ends a fill still under way, so that two tweens do not move the bar at once.
  _filling.Kill();
  _filling = levelFillBar->Tween().Fill(1, static_cast<float>(timeToComplete)).Ease(Easing::Linear);
  _filling.Then([this] {
    // The first level-up is the tutorial's to offer.
    if (CurrentLevel.Get() != 0 || !GameTutorial::Instance()) ShowTutorial();
  });
}

void HudScript::ShowTutorial() {
  levelButton->SetActive(true);
  levelFillBarParent->SetActive(false);
  LevelFillBarProgress.Set(0);
}

void HudScript::LevelUp() {
  const Ref<GameTutorial> tutorial = GameTutorial::Instance();
  // Tested before the level is raised, since only the step up from 0 closes the tutorial's panel.
  if (tutorial && CurrentLevel.Get() == 0) tutorial->CloseLevelUpPanel();
  const int level = CurrentLevel.Add(1);
  GameManager::Instance()->currentLevel = level;
  // Must be zeroed first, because StartLevelFillBar sets the bar from this value.
  LevelFillBarProgress.Set(0);
  StartLevelFillBar(kLevelSeconds);
  ReportLevel(level);
  EventManagerScript::OnAchievementCompleted(AchievementType::Level, level);
}

void HudScript::RateUsLevelUpCondition() {
  Preferences& tunables = Preferences::Instance();
  const int level = GameManager::Instance()->currentLevel;
  if (level != tunables.rating_display_1 && level != tunables.rating_display_2 &&
      level != tunables.rating_display_3)
    return;

  // Once this branch has shown its prompt, the flag sends later calls to the date check below.
  if (Time::Scaled() >= tunables.rating_time_delay && !tunables.flagRatingTimeDelay) {
    After(kRatePromptDelay, [&tunables] {
      AskForRating();
      tunables.flagRatingTimeDelay = true;
    });
  } else if (IsRatePromptDueAgain(tunables)) {
    After(kRatePromptDelay, [&tunables] {
      tunables.SetRating_time_delay(static_cast<int>(tunables.game_life_time));
      AskForRating();
    });
  }
}

}  // namespace pelvaro
