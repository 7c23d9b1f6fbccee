#pragma once

#include "game/world/live/LiveEnvironmentManager.h"

namespace pelvaro {

/// The button that unlocks one live feature for gems.
class LiveEnvGemsRewards : public engine::Component {
 public:
  explicit LiveEnvGemsRewards(LiveFeature::Kind myRewardType) : myRewardType(myRewardType) {}

  void Rewarded() { LiveEnvironmentManager::Instance()->GiveRewardWithGems(myRewardType); }

  LiveFeature::Kind myRewardType;
};

}  // namespace pelvaro
