/*
 * Plays the game by looking at what shows and tapping one thing per turn. A turn takes a fresh
 * glance at the names on the screens, then goes through guides, popups and upgrades in a fixed
 * order and stops at the first tap that succeeds. `Autoplay` repeats such turns with short waits
 * until its time is up, the game stops or the city is done.
 */
#include "playtest/Bot.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/Canvas.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/GameManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/screens/intro/IntroUiManager.h"
#include "game/staff/ManagerTutorial.h"
#include "game/staff/ProjectManagers.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kSecondsBetweenLooks = 0.5;

/// What the bot taps whenever it can, the most pressing first.
constexpr const char* kAlwaysTapped[] = {
    "closeAdButton",
    "outsideList",
    "validateButton",
    "noLikeGameButton",
    "ExitBtn",
    "PauseBtn",
    "BtnDone",
    "levelFail/answerButton",
    "gemBoosterGuideButton",
    "welcomePanel/skipButton",
    "hireTutorial/hireButton",
    "superActivateFreeButton",
    "profitFreeButton",
    "freeContractHighlight",
    "oKButton",
    "closeButton",
    "levelButton",
};

/// The names of all that shows on the screens. Looking there first spares a search of the whole world for
/// each name.
class Glance {
 public:
  Glance() {
    for (const Canvas* canvas : Canvas::OnScreen()) Note(canvas->Owner());
  }

  /// Only the last name of a path counts.
  bool Sees(std::string_view path) const {
    // For "levelFail/answerButton" this looks for "answerButton"; without a slash, `rfind` gives
    // `npos`, which plus 1 wraps to 0 and keeps the whole name. A match is only a hint, since
    // `TryTap` still gets the full path.
    return std::ranges::find(_names, path.substr(path.rfind('/') + 1)) != _names.end();
  }

 private:
  void Note(const Object& object) {
    // An inactive object hides all below it, so its children are not visited.
    if (!object.IsActive()) return;
    _names.push_back(object.Name());
    for (const auto& child : object.Children()) Note(*child);
  }

  // These views borrow the names of the objects, so a glance must not be kept beyond its turn.
  std::vector<std::string_view> _names;
};

/// Hires and assigns a manager only where a hand asks for it.
bool FollowManagerTutorial(Driver& driver, const Glance& glance) {
  if (glance.Sees("hireHint") && driver.TryTap("hireManagerButton")) return true;
  if (glance.Sees("assignHint") && driver.TryTap("assignButton")) return true;
  const auto& staff = ProjectManagers::Instance();
  if (!staff) return false;
  // `any_of` stops at the first tap that succeeds, which keeps this to one tap, the dig manager's
  // lesson first.
  return std::ranges::any_of(std::array{true, false}, [&](bool isDigManager) {
    const ManagerTutorial::Lesson& lesson = staff->managerTutorial->LessonOf(isDigManager);
    return lesson.clickHand->IsActive() && driver.TryTap(lesson.container->Name());
  });
}

bool BuyCheapestUpgrade(Driver& driver) {
  const auto& economy = GameManager::Instance();
  if (!economy) return false;
  const GamePlayGui& gui = *GamePlayGui::Instance();
  const UpgradeControls* cheapest = &gui.employeeEarning;
  Money lowest = economy->currentEarningUpgradePrice;
  const auto consider = [&](const UpgradeControls& line, const Money& price, bool maxed) {
    // A tie goes to the line considered later: with earning at 100 and speed and count both at 80,
    // count is bought.
    if (maxed || price > lowest) return;
    cheapest = &line;
    lowest = price;
  };
  consider(gui.employeeSpeed, economy->currentSpeedUpgradePrice, economy->isSpeedMax);
  consider(gui.employeeCount, economy->currentEmployeeCountPrice, economy->isEmployeeCountMax);
  // If the cheapest is out of reach, nothing else is bought in its place; the bot waits for a
  // later turn.
  return cheapest->button->IsUsable() && driver.TryTap(cheapest->button->Owner().Name());
}

/// The city is complete, and no level-up that the bot began is left half claimed.
bool IsDone() {
  const auto& construction = ConstructionManager::Instance();
  return construction && !construction->HasPartsLeft() && !GamePlayGui::Instance()->levelUpPanel->IsActive();
}

void SignTheContract(Driver& driver) {
  // Takes two turns or more: the name is typed while the button is not usable, and the button is
  // tapped on a later turn.
  if (IntroUiManager::Instance()->okayButton->IsUsable()) {
    driver.TryTap("okayButton");
  } else if (driver.TryTap("nameInputField")) {
    driver.Type("Robin");
  }
}

}  // namespace

void TakeBotTurn(Driver& driver) {
  const Glance glance;
  if (FollowManagerTutorial(driver, glance)) return;
  for (const char* name : kAlwaysTapped) {
    if (glance.Sees(name) && driver.TryTap(name)) return;
  }
  // Nothing further down is tried while the contract shows, even if this step could do nothing.
  if (glance.Sees("userSignInPanel")) return SignTheContract(driver);
  if (glance.Sees("superBonusTutorial") && driver.TryTap("superBulldozerButton")) return;
  if (glance.Sees("tapTapTutorial")) return driver.Tap(Screen::Current().size / 2.0f);
  const auto& gui = GamePlayGui::Instance();
  if (gui && gui->gemCollectGuide->IsActive() && driver.TryTap("buildingGemsButton")) return;
  BuyCheapestUpgrade(driver);
}

void Autoplay(Driver& driver, double seconds) {
  for (const double end = Time::Real() + seconds; driver.IsRunning() && Time::Real() < end && !IsDone();) {
    TakeBotTurn(driver);
    // Waits no longer than the time left: with 0.2 s to go it waits 0.2 s, with 3 s to go 0.5 s.
    // The turn may have used up the rest, so the lower bound of one frame keeps the wait positive.
    driver.Wait(std::clamp(end - Time::Real(), 1.0 / 60, kSecondsBetweenLooks));
  }
}

BasePanel* ForemostPanel() {
  const auto open = Scenes::FindAll<BasePanel>();
  return open.empty() ? nullptr : open.back();
}

}  // namespace pelvaro
