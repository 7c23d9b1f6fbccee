/*
 * Fills a goal from tunable values and composes its description from the name of its kind, which
 * TypeName looks up by enum value.
 */
#include "game/progression/achievements/MyAchievements.h"

#include "engine/text/Localisation.h"
#include "game/core/GameManager.h"

namespace pelvaro {
namespace {

/// In the order of `AchievementType`.
constexpr const char* kTypeNames[] = {
    "Layers",       "BuildHouse",   "BullDozer", "Truck",        "Weather",      "Crowd",
    "Traffic",      "Football",     "Level",     "BuildingGems", "Super",        "Golden",
    "SpeedBooster", "Speed",        "Profit",    "Permanent",    "Vip",          "DigAreaNew",
    "DigAreaFeet",  "Prestige",     "Boosterx2", "Boosterx4",    "Boosterx5",    "Canal",
    "Station",      "DailyAchieve", "Gems",      "Tokens",       "LimitedOffer", "VipDigging"};
// The table must hold one name for each value up to VipDigging, since TypeName indexes it
// unchecked; the order is not tested here.
static_assert(std::size(kTypeNames) == static_cast<std::size_t>(AchievementType::VipDigging) + 1);

}  // namespace

void MyAchievements::SetReward(int id) {
  if (const int tuned = GameManager::Instance()->GetAchievementReward(id); tuned > 0) reward = tuned;
}

void MyAchievements::SetTarget(int id) {
  if (const int tuned = GameManager::Instance()->GetAchievementTarget(id); tuned > 0) target = tuned;
}

const char* MyAchievements::TypeName() const { return kTypeNames[static_cast<int>(achievementType)]; }

std::string MyAchievements::Description() const {
  const auto words = [this](char half) { return engine::Tr(std::string(TypeName()) + half); };
  // For Layers with a target of 5, this case gives 5 and the text of "Layers2", the next one the
  // text of "Layers1" alone, and the last one both texts with 5 between them. noFirstArea wins if
  // both flags are set.
  if (noFirstArea) return fmt::format("{} {}", target, words('2'));
  if (noSecondTextArea) return words('1');
  return fmt::format("{} {} {}", words('1'), target, words('2'));
}

}  // namespace pelvaro
