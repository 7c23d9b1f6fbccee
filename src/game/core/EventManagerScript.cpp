/*
 * Holds the game-wide events as members of one Bus in an engine slot. Accessors return references
 * into it, so subscribers and the static raisers in the header meet on the same event object.
 */
#include "game/core/EventManagerScript.h"

#include "engine/scene/Slot.h"

namespace pelvaro {
namespace {

using engine::Event;
using engine::Slot;

struct Bus {
  Event<> moneyUpdated;
  Event<AchievementType, int> achievementComplete;
  Event<> languageChange;
  Event<> cameraChange;
  // Both arguments are bool, so swapping them would still compile; SpeedBoosterIsUpdated passes
  // value first, then isFromStore.
  Event<bool, bool> speedBoosterUpdated;
  Event<> speedBoosterPressed;
  Event<> goldenBoosterUpdated;
};

}  // namespace

Event<>& EventManagerScript::OnMoneyUpdated() { return Slot<Bus>().moneyUpdated; }

Event<AchievementType, int>& EventManagerScript::OnAchievementComplete() {
  return Slot<Bus>().achievementComplete;
}

Event<>& EventManagerScript::LanguageChange() { return Slot<Bus>().languageChange; }

Event<>& EventManagerScript::CameraChangeEvent() { return Slot<Bus>().cameraChange; }

Event<bool, bool>& EventManagerScript::SpeedBoosterUpdated() { return Slot<Bus>().speedBoosterUpdated; }

Event<>& EventManagerScript::OnSpeedBoosterPressed() { return Slot<Bus>().speedBoosterPressed; }

Event<>& EventManagerScript::GoldenBoosterUpdated() { return Slot<Bus>().goldenBoosterUpdated; }

}  // namespace pelvaro
