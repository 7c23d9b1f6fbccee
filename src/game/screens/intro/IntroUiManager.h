#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "game/screens/intro/BuildingScaler.h"
#include "game/screens/intro/Shots.h"

namespace pelvaro {

/// Directs the story of a first launch: a mishap, a second chance, and a contract that takes the player's
/// name.
class IntroUiManager : public engine::Component, public engine::Singleton<IntroUiManager> {
 public:
  /// Types the next of `textsToShow`, if any is left.
  void ShowText();
  void ChangeTitleText(engine::Caption text) { titleText->SetText(std::move(text)); }
  /// Ends the first scene.
  void Fail();
  // Only the first call of each of these counts.
  void SecondSceneActivation();
  void MakeStamp();
  /// Loads the game, and keeps the intro from ever showing again.
  void OnCutSceneComplete();

  /// Keys of the localisation.
  std::vector<std::string> textsToShow;
  engine::Ref<engine::Label> txt;
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Object> fader;
  engine::Ref<engine::Object> levelFail;

  engine::Ref<engine::Object> scene1;
  engine::Ref<engine::Object> scene2;
  engine::Sky skyboxMaterial;
  engine::Ref<engine::Camera> secondCamera;
  engine::Ref<engine::Light> directionalLight;
  std::vector<engine::Ref<engine::Light>> secondSceneLights;
  engine::Ref<BuildingScaler> buildingScaler;
  engine::Ref<engine::Animator> arabicCharacterAnimator;

  engine::Ref<engine::Object> stamp;
  engine::Ref<engine::Object> signatureMark;
  engine::Ref<engine::Object> userSignInPanel;
  engine::Ref<engine::TextField> nameInputField;
  engine::Ref<engine::Button> okayButton;
  engine::Ref<engine::Button> skipButton;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  engine::Routine Type(std::string story);
  engine::Routine RunSecondScene();
  engine::Routine ChangeScenes();
  engine::Routine ShowModelCity();
  engine::Routine ShowContract();
  engine::Routine Stamp();
  void SaveName() const;

  std::size_t _index = 0;
  engine::JobHandle _typing;
  bool _isSecondSceneDue = false;
  bool _isSigned = false;
};

}  // namespace pelvaro
