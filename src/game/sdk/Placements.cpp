/*
 * Turns placements into text by using the enumeration's value as an index. Each table must keep
 * the order and length of its enumeration in the header: a new member without a name here would
 * read past the end.
 */
#include "game/sdk/Placements.h"

namespace pelvaro {

std::string NameOf(InterstitialPlacementName placement) {
  constexpr const char* kNames[] = {"LevelComplete",  "LevelFail",   "SelectionScreen", "BackButton",
                                    "HomeButton",     "PauseButton", "UpgradeButton",   "UpgradeButton2",
                                    "UpgradeButton3", "ClosePanel"};
  return kNames[static_cast<int>(placement)];
}

std::string NameOf(RewardedPlacementName placement) {
  constexpr const char* kNames[] = {"DoubleCoin", "ExtraCoin",    "Claim",      "UnlockItem", "UnlockLevel",
                                    "SkipLevel",  "ReviveHealth", "ReviveTime", "BonusLevel", "Retry"};
  return kNames[static_cast<int>(placement)];
}

}  // namespace pelvaro
