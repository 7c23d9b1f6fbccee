#pragma once

#include "game/progression/boosters/BoosterManager.h"

namespace pelvaro {

/// Repeats the boosters' remaining time in another panel.
class RewardPanel : public engine::Component {
 public:
  engine::Ref<engine::Label> timerText;

 private:
  void OnLateFrame() override { timerText->SetText(BoosterManager::Instance()->timerText->Text()); }
};

}  // namespace pelvaro
