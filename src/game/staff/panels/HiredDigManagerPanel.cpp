/*
 * Connects one kind's panel with its slot, its cards and the contract panel. A new hire, a manager
 * leaving the field and a loaded one each get a card through `AddCard`, and differ only in how
 * that card starts: ready, with a full rest, or as stored.
 */
#include "game/staff/panels/HiredDigManagerPanel.h"

#include "game/core/SoundManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/staff/ProjectManagers.h"
#include "game/staff/panels/AssignedManager.h"
#include "game/staff/panels/AvailableManager.h"
#include "game/staff/panels/ManagerSelectionPanel.h"

namespace pelvaro {

void HiredDigManagerPanel::HireManagerButtonClick() {
  ProjectManagers& staff = *ProjectManagers::Instance();
  // Set before the panel opens, because its `OnEnable` picks portraits and the first-visit hint by
  // kind.
  staff.managerSelectionPanel->isDigManager = isDigManager;
  staff.ShowManagerPanel(ManagerPanel::SelectionManager);
}

void HiredDigManagerPanel::ShowHiredManagerInPanel(const DataPtr& data) { AddCard().SetData(data, true); }
void HiredDigManagerPanel::ShowUnAssignManagerInPanel(const DataPtr& data) { AddCard().SetData(data, false); }
void HiredDigManagerPanel::ShowHiredManagersOnStart(const DataPtr& data) { AddCard().SetDataOnStart(data); }

void HiredDigManagerPanel::AssignHiredManager(const DataPtr& data) {
  assignedManager->SetAssignedData(data);
  // A loaded roster assigns too, and must not close whatever the launch has opened.
  if (!IsActive()) return;
  GamePlayGui::Instance()->HidePopUp();
  SoundManager::Instance()->PlayUpgradeButtonSound();
}

// Comes back to this panel: the slot calls `DeactivateManager`, which calls
// `ShowUnAssignManagerInPanel` for the same manager.
void HiredDigManagerPanel::UnAssignHiredManager() { assignedManager->UnAssignedManager(); }

AvailableManager& HiredDigManagerPanel::AddCard() const {
  AvailableManager& card = ProjectManagers::Instance()->GetAvailAbleManager(*content);
  // The newest card goes on top, so a loaded roster shows its latest hire first.
  card.Owner().SetSiblingIndex(0);
  return card;
}

}  // namespace pelvaro
