/*
 * Fills the slot for the manager on the field and reads that manager's figure each frame for
 * progress and status.
 */
#include "game/staff/panels/AssignedManager.h"

#include "game/staff/Manager.h"
#include "game/staff/ProjectManagers.h"

namespace pelvaro {

void AssignedManager::SetAssignedData(const DataPtr& data) {
  myData = data;
  card.Show(*data);
  SetActive(true);
}

void AssignedManager::UnAssignedManager() {
  // Cleared first, because `DeactivateManager` saves the roster, and a flag still set there would
  // put the manager back on the field at the next load.
  myData->isAssigned = false;
  ProjectManagers::Instance()->DeactivateManager(myData);
  SetActive(false);
}

void AssignedManager::OnFrame() {
  const Manager& figure = *ProjectManagers::Instance()->KindOf(myData->isDigManager).activeManager;
  card.ShowProgress(figure.GetFillBarValue(), figure.GetRemainingTime());
  status->SetText(engine::Localised(figure.isManagerWorking ? "OnDuty" : "Resting"));
}

void AssignedManager::OnDisable() { status->SetText(engine::Localised("OnDuty")); }

}  // namespace pelvaro
