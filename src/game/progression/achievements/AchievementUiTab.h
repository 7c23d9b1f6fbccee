#pragma once

#include "engine/storage/Stored.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/progression/achievements/MyAchievements.h"

namespace pelvaro {

/// One row of the achievements: open, then achieved, then claimed, until a prestige opens it again.
/// Its stored keys bear the name of its object. It keeps count also while the list is closed.
class AchievementUiTab : public engine::Component {
 public:
  /// Takes the tunable target and reward of row `id`, and writes the labels.
  void SetUp(int id);
  bool IsAchieved() const { return Achieved().IsOn(); }
  bool IsClaimable() const { return IsAchieved() && !Claimed().IsOn(); }

  void ShowProgress(int value);
  void SetFillAmount(float fill);
  /// Marks it achieved.
  void UpdateData();
  void ClaimReward();
  void AfterPrestige();

  MyAchievements goal;
  engine::Ref<engine::Label> description;
  engine::Ref<engine::Label> tokenText;
  engine::Ref<engine::Label> numberOfAchievementsText;
  /// Its parent is the bar's frame.
  engine::Ref<engine::Graphic> fillBar;
  engine::Ref<engine::Object> achievedText;
  engine::Ref<engine::Object> imageAfterClaiming;
  engine::Ref<engine::Object> exclamationMark;
  engine::Ref<engine::Object> tick;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Component> shinyEffect;

 private:
  void OnCreate() override;

  engine::StoredInt Achieved() const { return {"IsAchieved" + Owner().Name(), 0}; }
  engine::StoredInt Claimed() const { return {"IsClaimed" + Owner().Name(), 0}; }
  engine::StoredFloat FillBarValue() const { return {"FillBarValue" + std::to_string(_dataId), 0}; }
  void ShowState();
  void SetShine(bool on);

  int _dataId = 0;
  engine::JobHandle _nextBlink;
};

}  // namespace pelvaro
