#pragma once

#include <algorithm>
#include <vector>

#include "game/ads/RewardButton.h"
#include "game/core/Preferences.h"

namespace pelvaro {

/// Enables a list of reward buttons when it starts.
class RvListManager : public engine::Component {
 public:
  std::vector<engine::Ref<RewardButton>> myRewardedList;
  /// Joins the list when the double-earnings bonus is switched on.
  engine::Ref<RewardButton> permanentBonus;

 private:
  void OnStart() override {
    const bool joins = Preferences::Instance().bonus_permanent_double == 1 && permanentBonus;
    if (joins && std::ranges::count(myRewardedList, permanentBonus) == 0)
      myRewardedList.push_back(permanentBonus);
    for (const auto& button : myRewardedList) {
      if (button) button->EnableMe();
    }
  }
};

}  // namespace pelvaro
