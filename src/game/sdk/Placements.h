#pragma once

#include <string>

namespace pelvaro {

enum class InterstitialPlacementName {
  LevelComplete,
  LevelFail,
  SelectionScreen,
  BackButton,
  HomeButton,
  PauseButton,
  UpgradeButton,
  UpgradeButton2,
  UpgradeButton3,
  ClosePanel
};

enum class RewardedPlacementName {
  DoubleCoin,
  ExtraCoin,
  Claim,
  UnlockItem,
  UnlockLevel,
  SkipLevel,
  ReviveHealth,
  ReviveTime,
  BonusLevel,
  Retry
};

/// The text that goes to the ad service with a show request.
std::string NameOf(InterstitialPlacementName placement);
std::string NameOf(RewardedPlacementName placement);

}  // namespace pelvaro
