#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// The banner that unrolls when a goal is reached, stays a moment, rolls up and hides itself.
class AchievementCompleteTab : public engine::Component {
 public:
  engine::Ref<engine::Object> tab;
  engine::Ref<engine::Object> tabText;
  float tabTimer = 0.25f;
  float textTimer = 0.2f;
  float delayTime = 2;

 private:
  void OnEnable() override { ActiveTab(); }

  void ActiveTab() {
    Tween()
        .Sequence()
        .Append(tab->Tween().ScaleX(1, tabTimer))
        .Append(tabText->Tween().ScaleX(1, textTimer))
        .AppendWait(delayTime)
        // The words roll up with the ribbon, which is never left empty on the screen.
        .Append(tab->Tween().ScaleX(0, tabTimer))
        .Join(tabText->Tween().ScaleX(0, tabTimer))
        .Then([this] { SetActive(false); });
  }
};

}  // namespace pelvaro
