/*
 * Pauses by setting the time scale to 0 and muting the listener, and undoes both on resuming. Time
 * scale and volume are shared with the rest of the game, so the ways out of a match go through
 * UnPauseGame first. Keys and buttons meet in the same few private methods.
 */
#include "game/soccer/hud/PauseManager.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/soccer/SoccerKeys.h"
#include "game/soccer/SoccerScenes.h"
#include "game/soccer/hud/IngameFormation.h"
#include "game/soccer/match/MatchState.h"

namespace pelvaro {

using namespace engine;

void PauseManager::PauseGame() {
  // A second pause must stop here: it would save the scale of 0, and resuming would then leave
  // time standing still.
  if (std::exchange(_isPaused, true)) return;
  Log::Info("Game is Paused...");
  _savedTimeScale = Time::Scale();
  Time::SetScale(0);
  Audio::Current().SetListenerVolume(0);
  if (pausePlane) pausePlane->SetActive(true);
}

void PauseManager::UnPauseGame() {
  Log::Info("Unpause");
  // The saved scale counts only after a real pause, while the volume and the planes are reset in
  // either case.
  if (std::exchange(_isPaused, false)) Time::SetScale(_savedTimeScale);
  Audio::Current().SetListenerVolume(1);
  HidePlanes();
}

void PauseManager::OnCreate() {
  Time::SetScale(1);
  HidePlanes();
}

// Replaces the frame step of SoccerScreen, so escapeScene has no effect here and Escape toggles
// the pause instead.
void PauseManager::OnFrame() {
  const Input& input = Input::Current();
  if (input.WasKeyPressed("P") || input.WasKeyPressed("Escape")) Toggle();
  if (input.WasKeyPressed("R") && ownsScene) Restart();
}

void PauseManager::OnDisable() {
  if (_isPaused) UnPauseGame();
}

void PauseManager::OnTap(Object& button) {
  const std::string& name = button.Name();
  if (name == "PauseBtn" || name == "ResumeBtn") Toggle();
  if (name == "RestartBtn") Restart();
  if (name == "MenuBtn") LeaveMatchFor(soccer_scenes::kMenu);
  if (name == "ContinueTournamentBtn") LeaveMatchFor(soccer_scenes::kTournament);
  if (name == "P1-newFormationButton") OpenFormationPicker(1);
  if (name == "P2-newFormationButton") OpenFormationPicker(2);
  if (name == "BtnDone" && formationPlane) formationPlane->SetActive(false);
}

void PauseManager::Toggle() { _isPaused ? UnPauseGame() : PauseGame(); }

void PauseManager::Restart() {
  // A tournament match that has been booked would count for the next round if it were played again.
  const bool isBookedRound = MatchState::Current().gameIsFinished && soccer_keys::IsTournament.IsOn();
  LeaveMatchFor(isBookedRound ? soccer_scenes::kTournament : Scenes::CurrentName());
}

void PauseManager::LeaveMatchFor(std::string_view scene) {
  // Done before loading, or the next scene would begin muted and with time stopped.
  UnPauseGame();
  Scenes::Load(scene);
}

void PauseManager::OpenFormationPicker(int player) {
  if (!formationPlane) return;
  // Set before the picker is shown, because its OnEnable reads the player to find the formation to
  // tick.
  formationPlane->formationChangeRequestID = player;
  formationPlane->SetActive(true);
}

void PauseManager::HidePlanes() {
  if (pausePlane) pausePlane->SetActive(false);
  if (formationPlane) formationPlane->SetActive(false);
}

}  // namespace pelvaro
