/*
 * Starts the stadium's match and takes it down again; a filled _tempFeild marks a running match,
 * so a second start or a second stop does nothing.
 */
#include "engine/physics/Physics.h"
#include "game/core/EventManagerScript.h"
#include "game/soccer/match/GlobalGameManager.h"
#include "game/world/live/LiveEnvironmentManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kSecondsToDestroyField = 0.5f;

}  // namespace

void LiveEnvironmentManager::PlaySoccer() {
  if (_tempFeild) return;
  // The match has its gravity along z, the city along negative y, which OffSoccer puts back.
  Physics::SetGravity({0, 0, kGravity});
  // After a reset the last field is still waiting out its half second, so it is destroyed before
  // the new one is made.
  if (_preObject) _preObject->Destroy();
  _tempFeild = Owner().Instantiate("footBallField", footBallField);
  mainCanvas->SetEnabled(false);
  mainCamera->SetEnabled(false);
  // A flick must not pan the city.
  _cameraWasFree = cameraControls->IsEnabled();
  cameraControls->SetEnabled(false);
}

void LiveEnvironmentManager::OffSoccer() {
  if (!_tempFeild) return;
  Physics::SetGravity({0, -kGravity, 0});
  // Called while the field is still active, before it is hidden below.
  _tempFeild->FindAllBelow<GlobalGameManager>().at(0)->ManageGameFinishState();
  _preObject = std::exchange(_tempFeild, nullptr);
  _preObject->SetActive(false).DestroyAfter(kSecondsToDestroyField);
  mainCanvas->SetEnabled(true);
  mainCamera->SetEnabled(true);
  if (_cameraWasFree) cameraControls->SetEnabled(true);
  EventManagerScript::OnCameraChange();
}

}  // namespace pelvaro
