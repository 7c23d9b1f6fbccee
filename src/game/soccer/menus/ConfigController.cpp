/*
 * Runs the screen where teams, formations, match time and field are chosen before a match or
 * tournament. A tap first goes to `StepSelector`, which moves one counter, and `Refresh` then
 * redraws everything from the counters and decides whether the start button works. Nothing is
 * stored until the start button is tapped, when `StoreChoices` writes the counters to the keys
 * that the match reads.
 */
#include "game/soccer/menus/ConfigController.h"

#include "engine/scene/Scenes.h"
#include "game/soccer/FormationManager.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/SoccerScenes.h"
#include "game/soccer/TeamsManager.h"
#include "game/soccer/effects/ScaleAnimator.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

using namespace engine;
using namespace soccer_keys;

namespace {

constexpr float kButtonAnimationSpeed = 11;
constexpr float kBarScaleDivider = 10;
constexpr double kLeaveSeconds = 0.5;
constexpr double kFlagSwellDelay = 0.07;
constexpr float kFlagSwell = 1.1f;
constexpr float kLockedStartOpacity = 0.3f;

/// True when the lock shows.
bool RefreshLock(Object& lock, int id, bool isFree, const StoredInt& bought, std::string_view kind) {
  Log::Info("{} ({}) state is: {}", lock.Name(), id, isFree ? 1 : 0);
  // A locked item that was bought counts as open, so this case is logged and the lock stays
  // hidden.
  if (!isFree && bought.IsOn()) Log::Info("Player has already purchased this {}!", kind);
  return lock.SetActive(!isFree && !bought.IsOn()).IsActiveSelf();
}

/// True when the side has chosen something that is locked.
bool RefreshSide(const ConfigController::Selectors& side) {
  const int team = side.teamCounter;
  const int formation = side.formationCounter;
  const TeamSettings settings = TeamsManager::GetTeamSettings(team);
  side.flag(team);
  // The bars take a share, so a power of 7 fills 0.7 of the bar.
  side.powerBar->SetFill(settings.power / kBarScaleDivider);
  side.timeBar->SetFill(settings.shotTime / kBarScaleDivider);
  side.aimBar->SetFill(settings.aim / kBarScaleDivider);
  side.formationPicture(formation);
  side.formationLabel->SetText(FormationManager::GetFormationString(formation));

  // Both locks are refreshed before their results are joined. Inside the `||` a locked team would
  // leave the formation's lock out of date.
  const bool teamLocked = RefreshLock(*side.teamLock, team, settings.isFree, ShopTeam(team), "team");
  const bool formationLocked =
      RefreshLock(*side.formationLock, formation, FormationManager::GetFormationInfo(formation).isFree,
                  ShopFormation(formation), "formation");
  return teamLocked || formationLocked;
}

}  // namespace

ConfigController::ConfigController() {
  buttonAnimationSpeed = kButtonAnimationSpeed;
  escapeScene = soccer_scenes::kMenu;
}

void ConfigController::OnEnable() {
  _selectedFieldIndex = 0;
  if (IsTournament.IsOn()) {
    // A tournament that is already under way skips this choice.
    if (TorunamentLevel.Get() > 0) Scenes::Load(soccer_scenes::kTournament);
    p2.root->SetActive(false);
    timeSelector->SetActive(false);
  }
  Refresh();
}

void ConfigController::OnTap(Object& button) {
  // Names that belong to no selector return false and fall through to the start and back buttons.
  if (StepSelector(button.Name())) {
    AnimateButton(button);
    Refresh();
  } else if (button.Name() == "Btn-Start") {
    // Stored before leaving, so that the next scene finds the new choices.
    StoreChoices();
    LeaveFor(IsTournament.IsOn() ? soccer_scenes::kTournament : soccer_scenes::kMatch, button, kLeaveSeconds);
  } else if (button.Name() == "Btn-Back") {
    LeaveFor(soccer_scenes::kMenu, button, kLeaveSeconds);
  }
}

bool ConfigController::StepSelector(const std::string& button) {
  const struct {
    const char* left;
    const char* right;
    // A reference, so that a step changes the controller's own counter and not a copy in this
    // table.
    int& counter;
    int count;
    Ref<Object> picture;
  } selectors[] = {
      {"p1-TBL", "p1-TBR", p1.teamCounter, TeamsManager::kTeams, p1.teamPicture},
      {"p2-TBL", "p2-TBR", p2.teamCounter, TeamsManager::kTeams, p2.teamPicture},
      {"p1-FBL", "p1-FBR", p1.formationCounter, FormationManager::kFormations},
      {"p2-FBL", "p2-FBR", p2.formationCounter, FormationManager::kFormations},
      {"durationBtnLeft", "durationBtnRight", timeCounter, static_cast<int>(availableTimes.size())},
      {"Field-TBL", "Field-TBR", _selectedFieldIndex, availableFields},
  };
  for (const auto& selector : selectors) {
    if (button != selector.left && button != selector.right) continue;
    // Adding the count keeps a step to the left from going negative: with 5 entries, 0 becomes (0
    // + 5 - 1) % 5 = 4, and a step right from 4 gives 0. The count must be above zero.
    selector.counter =
        (selector.counter + selector.count + (button == selector.left ? -1 : 1)) % selector.count;
    // Only the team selectors have a picture to animate.
    if (!selector.picture) return true;
    // The picture is captured by value, because the table is gone when the delay ends.
    After(kFlagSwellDelay, [this, picture = selector.picture] {
      StartRoutine(
          ScaleAnimator::Swell(picture, Vec3{1}, kFlagSwell, buttonAnimationSpeed, buttonAnimationSpeed));
    });
    return true;
  }
  return false;
}

void ConfigController::Refresh() {
  const bool firstLocked = RefreshSide(p1);
  // The second side stands on the left of the `||`, so it is redrawn even when the first is
  // locked.
  const bool isLocked = RefreshSide(p2) || firstLocked;
  timeLabel->SetText(availableTimes.at(timeCounter));
  fieldIcon(_selectedFieldIndex);
  startButton->SetInteractable(!isLocked);
  // The fading is only for the eye; the line before is what blocks the tap.
  startButton->Frame().opacity = isLocked ? kLockedStartOpacity : 1;
}

void ConfigController::StoreChoices() const {
  PlayerFormation.Set(p1.formationCounter);
  PlayerFlag.Set(p1.teamCounter);
  Player2Formation.Set(p2.formationCounter);
  // The second side's formation goes under two keys, because `OpponentAI` reads this one and
  // `PlayerAI` reads `Player2Formation`.
  OpponentFormation.Set(p2.formationCounter);
  Player2Flag.Set(p2.teamCounter);
  OpponentFlag.Set(p2.teamCounter);
  GameTime.Set(MatchState::kNominalSeconds);
  // `SoccerFieldBgController` uses this only outside a tournament and limits it to the fields it
  // has.
  GameField.Set(_selectedFieldIndex);
}

}  // namespace pelvaro
