/*
 * Runs the intro as a chain of timed coroutines. The first scene ends in Fail;
 * SecondSceneActivation swaps the scenes, shows the model city and ends by opening the sign-in
 * panel. MakeStamp saves the name and plays the stamp, after which the game scene is loaded. All
 * texts come from one shared index, so the order of the ShowText calls must match that of
 * textsToShow.
 */
#include "game/screens/intro/IntroUiManager.h"

#include <utility>

#include "engine/render/flat/Fonts.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/LoadingScene.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kSecondsPerLetter = 0.03;
constexpr float kFadeSeconds = 1;
constexpr float kFailDimming = 0.6f;
constexpr float kDuskIntensity = 0.2f;
constexpr float kGreetingSeconds = 6;
constexpr float kPanSeconds = 7;
constexpr float kOfferSeconds = 5;
constexpr float kStrokeSeconds = 0.5f;

Tween FadeLight(Light& light, float from, float to) {
  // The callback holds a reference, so the light must outlive its fade.
  return light.Tween().Value(from, to, kFadeSeconds, [&light](float value) { light.intensity = value; });
}

}  // namespace

void IntroUiManager::OnCreate() {
  TakeInstance();
  if (LoadingScene::Instance()) LoadingScene::Instance()->DisableMe();
  ShowText();
}

void IntroUiManager::OnStart() { AnalyticEvents::Log_world_join_getEvent(Scenes::CurrentName()); }

void IntroUiManager::OnLateFrame() {
  if (!userSignInPanel->IsActive()) return;
  // With the panel open, one of the two buttons can be pressed at a time: okay with a name, skip
  // without.
  okayButton->SetInteractable(!nameInputField->Text().empty());
  skipButton->SetInteractable(nameInputField->Text().empty());
}

void IntroUiManager::ShowText() {
  if (_index >= textsToShow.size()) return;
  // Two routines would otherwise write to the same label in turn.
  _typing.Stop();
  _typing = StartRoutine(Type(Tr(textsToShow[_index++])));
}

Routine IntroUiManager::Type(std::string story) {
  // Decoded to whole code points, so that cutting the text cannot split a letter of several bytes.
  const std::u32string letters = DecodeUtf8(story);
  const double start = Time::Scaled();
  for (std::size_t typed = 0; typed < letters.size();) {
    // Taken from the clock and not counted by frames: 0.31 seconds in, 10 letters show at any
    // frame rate. The number may pass the length, where substr stops at the end, and the loop
    // finishes with the full text shown.
    typed = static_cast<std::size_t>((Time::Scaled() - start) / kSecondsPerLetter);
    txt->SetText(EncodeUtf8(letters.substr(0, typed)));
    co_await NextFrame();
  }
}

void IntroUiManager::Fail() {
  fader->Tween().Fade(kFailDimming, kFadeSeconds).Then([this] { levelFail->SetActive(true); });
}

void IntroUiManager::SecondSceneActivation() {
  if (!std::exchange(_isSecondSceneDue, true)) StartRoutine(RunSecondScene());
}

Routine IntroUiManager::RunSecondScene() {
  co_await ChangeScenes();
  ChangeTitleText("Rudira");
  ShowText();
  Object& camera = secondCamera->Owner();
  camera.Tween().Position(intro::kHost.position, 1).Ease(Easing::Linear);
  camera.Tween().Rotation(intro::kHost.angles, 0.5f);
  // One second for the camera's move, then the six of the greeting.
  co_await Seconds(1 + kGreetingSeconds);

  co_await ShowModelCity();
  arabicCharacterAnimator->Play("Clapping");
  intro::kHost.Approach(camera, 1);
  co_await Seconds(1);

  ShowText();
  co_await Seconds(kOfferSeconds);
  co_await ShowContract();
}

Routine IntroUiManager::ChangeScenes() {
  fader->Tween().Fade(1, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  // The fader covers the screen completely by now, which hides the swap.
  levelFail->SetActive(false);
  scene1->SetActive(false);
  scene2->SetActive(true);
  secondCamera->sky = skyboxMaterial;
  ChangeTitleText("");
  txt->SetText("");
  fader->Tween().Fade(0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
}

Routine IntroUiManager::ShowModelCity() {
  intro::kModel.Approach(secondCamera->Owner(), 1);
  co_await Seconds(1);
  FadeLight(*directionalLight, 1, kDuskIntensity);
  // The first building waits 1.25 seconds, so it begins to grow 0.25 seconds into the pan below.
  buildingScaler->PerformScale();
  co_await Seconds(1);
  secondCamera->Tween().LocalX(intro::kModelPanEndX, kPanSeconds).Ease(Easing::Linear);
  co_await Seconds(kPanSeconds);
  FadeLight(*directionalLight, kDuskIntensity, 1);
}

Routine IntroUiManager::ShowContract() {
  intro::kContract.Approach(secondCamera->Owner(), 0.5f);
  co_await Seconds(0.5f);
  for (const auto& light : secondSceneLights) {
    // The Ref is captured by value, as the loop has moved on by the time the fade ends.
    FadeLight(*light, 1, 0).Then([light] { light->SetActive(false); });
  }
  userSignInPanel->SetActive(true);
}

void IntroUiManager::MakeStamp() {
  if (std::exchange(_isSigned, true)) return;
  nameInputField->SetFocus(false);
  SaveName();
  StartRoutine(Stamp());
}

void IntroUiManager::SaveName() const {
  const std::string& name = nameInputField->Text();
  // An empty field leaves the stored name as it was.
  if (!name.empty()) Preferences::UserName.Set(name);
  AnalyticEvents::Log_intro_getEvent(name.empty() ? "skip" : "name");
}

Routine IntroUiManager::Stamp() {
  stamp->Tween().Position(intro::kStampDown, kStrokeSeconds).Ease(Easing::Linear);
  co_await Seconds(kStrokeSeconds);
  // The wait above equals the stroke, so the mark appears as the stamp lands.
  signatureMark->SetActive(true);
  stamp->Tween().Position(intro::kStampAside, kStrokeSeconds).Ease(Easing::Linear);
  co_await Seconds(kStrokeSeconds);
  OnCutSceneComplete();
}

void IntroUiManager::OnCutSceneComplete() {
  keys::IsIntroCompleted.Set(1);
  // Written out before loading starts, so the intro counts as seen even if the load is cut short.
  Store::Current().Flush();
  if (LoadingScene::Instance()) LoadingScene::Instance()->ActiveMe();
  Scenes::LoadAsync("GamePlayNew");
}

}  // namespace pelvaro
