#pragma once

#include <functional>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/staff/Data.h"
#include "game/staff/panels/StaffPanel.h"

namespace pelvaro {

/// Draws a manager of the rank in `DataManager::SelectedManagerRank`, spins through portraits, and then
/// reveals who it is, bit by bit. Only its OK button adds the manager to the roster.
class NewHirePanel : public StaffPanel {
 public:
  void OnclickOkButton();
  /// Another manager of the same rank.
  void ReRollButtonClick();
  static void PunchScale(engine::Object& object);

  engine::Ref<engine::Image> portrait;
  std::vector<engine::Sprite> diggingPortraits;
  std::vector<engine::Sprite> constructionPortraits;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> managerRank;
  engine::Ref<engine::Label> boostValue;
  /// Holds the video button and the VIP's.
  engine::Ref<engine::Object> reRollButton;
  engine::Ref<engine::Object> oKButton;
  engine::Ref<engine::Object> tutorialPanel;
  std::function<void(ManagerRank)> paintRank;

  ManagerRank hiredManagerRank = ManagerRank::None;
  DataPtr managerData;

 private:
  void OnEnable() override;
  void OnDisable() override { HideResult(); }

  void Draw();
  void HideResult() const;
  engine::Routine SpinAndReveal();
};

}  // namespace pelvaro
