/*
 * Runs a manager's card from rest to readiness to the field. `_rest` holds the countdown and is
 * empty once the manager is ready, so the frame, save and return handlers then do nothing.
 * Readiness and countdown are stored under keys that end in the manager's id, from which
 * `SetDataOnStart` picks up after a launch.
 */
#include "game/staff/panels/AvailableManager.h"

#include "game/staff/ProjectManagers.h"

namespace pelvaro {

using namespace engine;

void AvailableManager::SetData(const DataPtr& data, bool isAvailAble) {
  Show(data, isAvailAble);
  if (_rest) _rest->Start();
  if (const StoredInt hinted{"IsAssignTutorialCompleted" + KindSuffix(data->isDigManager), 0};
      !hinted.IsOn()) {
    tutorialObject->SetActive(true);
    hinted.Set(1);
  }
}

void AvailableManager::SetDataOnStart(const DataPtr& data) {
  // Needed before `Show`, since `IsAvailable` builds its key from `myData`.
  myData = data;
  Show(data, IsAvailable().IsOn());
  if (data->isAssigned) return AssignPressed();
  if (!_rest) return;
  _rest->HasSavedRun() ? _rest->Restore() : _rest->Start();
}

void AvailableManager::Show(const DataPtr& data, bool isAvailable) {
  myData = data;
  card.Show(*data);
  const std::string id = std::to_string(data->managerId);
  // Manager 7 uses "ActiveManagerTimer7" and "ActiveManagerTime7". The countdown is created even
  // for a ready manager, so that `EndRest` can delete keys left in the store.
  _rest.emplace("ActiveManagerTimer" + id, "ActiveManagerTime" + id, data->coolDownTime);
  if (isAvailable) return ReadyForWork();
  IsAvailable().Set(0);
  assignButton->SetInteractable(false);
  ShowRest();
}

void AvailableManager::AssignPressed() {
  // Without this, the save moment on deactivation below would write the countdown's keys again.
  EndRest();
  isManagerAvailable = false;
  IsAvailable().Set(0);
  // Set before activation, which saves the roster.
  myData->isAssigned = true;
  ProjectManagers::Instance()->ActivateManager(myData);
  Owner().SetActive(false).Destroy();
}

void AvailableManager::ReadyForWork() {
  EndRest();
  isManagerAvailable = true;
  IsAvailable().Set(1);
  assignButton->SetInteractable(true);
  card.ShowProgress(1, Localised("ready"));
}

std::string AvailableManager::GetRemainingTime() const {
  return FormatHoursMinutesSeconds(_rest ? _rest->Remaining() : 0);
}

void AvailableManager::OnFrame() {
  if (_rest) _rest->Tick() ? ReadyForWork() : ShowRest();
}

void AvailableManager::OnSaveMoment() {
  if (_rest) _rest->Save();
}

void AvailableManager::OnReturn() {
  if (!_rest) return;
  _rest->Restore();
  _rest->IsOver() ? ReadyForWork() : ShowRest();
}

void AvailableManager::ShowRest() {
  card.ShowProgress(_rest->Progress(), Tr("Ready") + " " + GetRemainingTime());
}

void AvailableManager::EndRest() {
  if (_rest) _rest->DeleteKeys();
  _rest.reset();
}

StoredInt AvailableManager::IsAvailable() const {
  return {"IsManagerAvailable" + std::to_string(myData->managerId), 0};
}

}  // namespace pelvaro
