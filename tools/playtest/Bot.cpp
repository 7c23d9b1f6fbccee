#include "playtest/Bot.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/GameManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "playtest/Driver.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kSecondsBetweenLooks = 0.5;

/// What the bot taps whenever it can, the most pressing first.
constexpr const char* kAlwaysTapped[] = {
    "closeAdButton",
    "gemBoosterGuideButton",
    "closeButton",
};

bool BuyCheapestUpgrade(Driver& driver) {
  const auto& economy = GameManager::Instance();
  if (!economy) return false;
  const GamePlayGui& gui = *GamePlayGui::Instance();
  const UpgradeControls* cheapest = &gui.employeeEarning;
  Money lowest = economy->currentEarningUpgradePrice;
  const auto consider = [&](const UpgradeControls& line, const Money& price, bool maxed) {
    if (maxed || price > lowest) return;
    cheapest = &line;
    lowest = price;
  };
  consider(gui.employeeSpeed, economy->currentSpeedUpgradePrice, economy->isSpeedMax);
  consider(gui.employeeCount, economy->currentEmployeeCountPrice, economy->isEmployeeCountMax);
  return cheapest->button->IsUsable() && driver.TryTap(cheapest->button->Owner().Name());
}

bool IsCityComplete() {
  return ConstructionManager::Instance() && !ConstructionManager::Instance()->HasPartsLeft();
}

void TakeTurn(Driver& driver) {
  for (const char* name : kAlwaysTapped) {
    if (driver.TryTap(name)) return;
  }
  const auto& gui = GamePlayGui::Instance();
  if (gui && gui->gemCollectGuide->IsActive() && driver.TryTap("buildingGemsButton")) return;
  BuyCheapestUpgrade(driver);
}

}  // namespace

void Autoplay(Driver& driver, double seconds) {
  for (const double end = Time::Real() + seconds;
       driver.IsRunning() && Time::Real() < end && !IsCityComplete();) {
    TakeTurn(driver);
    driver.Wait(std::clamp(end - Time::Real(), 1.0 / 60, kSecondsBetweenLooks));
  }
}

BasePanel* ForemostPanel() {
  const auto open = Scenes::FindAll<BasePanel>();
  return open.empty() ? nullptr : open.back();
}

}  // namespace pelvaro
