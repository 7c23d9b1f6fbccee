#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/AchievementType.h"

namespace pelvaro {

class AchievementUiTab;
class BasePanel;

/// Passes every report of progress on to the rows of its kind, and owns their panel.
class AchievementsManager : public engine::Component, public engine::Singleton<AchievementsManager> {
 public:
  /// A goal counted in gems is reached by any total from its target up; any other only by the target itself.
  void IsAchievementCompleted(AchievementType type, int value);
  void ActiveAchievementPanel();
  void HideAchievementPanel();
  /// Shows the button whatever its switch says.
  void DelayInAchievementButton() const { mainAchievementButton->SetActive(true); }
  /// Opens every row again.
  void AfterPrestige() const;

  std::vector<engine::Ref<AchievementUiTab>> achievementUiTabs;
  engine::Ref<engine::Object> mainAchievementButton;
  engine::Ref<engine::Object> availableIcon;
  engine::Ref<engine::Object> achievementCompleteTab;
  engine::Ref<engine::ScrollView> scrollPanel;
  engine::Ref<BasePanel> AchievementPanel;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace pelvaro
