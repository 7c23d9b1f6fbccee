/*
 * Builds the table from event keys to tokens and answers lookups in it. EnsureDefaultEntries
 * generates the built-in rows from the constants, and emplace leaves a key that is already present
 * untouched, so it can run again after other rows were put in.
 */
#include "game/analytics/AdjustCustomEventTokenMap.h"

#include <fmt/format.h>

#include "engine/text/Parse.h"

namespace pelvaro {
namespace {

constexpr int kBuildings = 31;

struct LevelRange {
  int first;
  int last;
  int step;
};
// Both ends are included: 5 to 100 gives 20 levels, 110 to 200 gives 10 and 220 to 300 gives 5,
// while level 105 has no row.
constexpr LevelRange kLevelMilestones[] = {{5, 100, 5}, {110, 200, 10}, {220, 300, 20}};

// The position sets the token, from "Bucket of Gems" as pack01 to "VIP Subscription" as pack14, so
// a title inserted midway renumbers those after it.
constexpr const char* kPackTitles[] = {"Bucket of Gems",      "Cart of Gems",        "Handful of Gems",
                                       "Limited Offer",       "Limited Time Offer2", "Pack of Gems",
                                       "Piggy Bank Extended", "Piggy Bank Pack",     "Pile of Gems",
                                       "Remove Unwanted Ads", "Trunk of Gems",       "VIP Club",
                                       "VIP Club Discounted", "VIP Subscription"};

}  // namespace

std::optional<std::string> AdjustCustomEventTokenMap::TryGetValue(const std::string& key) const {
  const auto found = entries.find(key);
  // Trim only tests for blanks: the key must match exactly, and the token is returned untrimmed.
  if (found == entries.end() || engine::Trim(key).empty() || engine::Trim(found->second).empty())
    return std::nullopt;
  return found->second;
}

// The built-in tokens are those of the local service; a real account's go into build.json.
void AdjustCustomEventTokenMap::EnsureDefaultEntries() {
  for (int building = 1; building <= kBuildings; ++building) {
    entries.emplace(fmt::format("Building Complete {}", building), fmt::format("bld{:03}", building));
  }
  for (const auto& [first, last, step] : kLevelMilestones) {
    for (int level = first; level <= last; level += step) {
      entries.emplace(fmt::format("Level {}", level), fmt::format("lvl{:03}", level));
    }
  }
  for (int number = 1; const char* title : kPackTitles)
    entries.emplace(title, fmt::format("pack{:02}", number++));
  entries.emplace("ad_impression_10", "imp010");
}

}  // namespace pelvaro
