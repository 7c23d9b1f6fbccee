#pragma once

#include "game/staff/Data.h"
#include "game/staff/panels/StaffPanel.h"

namespace pelvaro {

class AssignedManager;
class AvailableManager;

/// The hired managers of one kind: the one on the field, and a card for each of the others.
class HiredDigManagerPanel : public StaffPanel {
 public:
  void HireManagerButtonClick();

  void ShowHiredManagerInPanel(const DataPtr& data);
  void ShowUnAssignManagerInPanel(const DataPtr& data);
  void ShowHiredManagersOnStart(const DataPtr& data);

  /// Fills the slot, and gives way to the field if the panel is open.
  void AssignHiredManager(const DataPtr& data);
  void UnAssignHiredManager();

  engine::Ref<AssignedManager> assignedManager;
  engine::Ref<engine::Object> content;
  /// Shows while there is no card.
  engine::Ref<engine::Object> emptyNote;

 private:
  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override { emptyNote->SetActive(content->ChildCount() == 0); }

  AvailableManager& AddCard() const;
};

}  // namespace pelvaro
