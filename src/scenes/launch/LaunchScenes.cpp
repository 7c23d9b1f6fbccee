/*
 * Fills the roots of the first two scenes of a run. The first gets its data, its launch objects
 * and a splash picture; the second gets the services and then two child objects, one with a
 * visible loading screen and its hints, the other with a panel that starts hidden until its
 * component shows it.
 */
#include "scenes/launch/LaunchScenes.h"

#include "art/screens/LoadingScreen.h"
#include "engine/scene/Scenes.h"
#include "game/core/HintManager.h"
#include "game/core/LoadingScene.h"
#include "game/sdk/device/LoadingAnimation.h"
#include "scenes/CoreObjects.h"
#include "scenes/services/ServiceObjects.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr const char* kHints[] = {"HintHire",  "HintTap",      "HintGolden",
                                  "HintDaily", "HintPrestige", "HintManagers"};

void BuildLoadingScene(Object& object) {
  auto& hints = object.Add<HintManager>();
  hints.showText = LoadingScreen(object, "loadObject", Localised("Welcome")).hint;
  for (const char* hint : kHints) hints.HintTextList.push_back(Localised(hint));

  auto& loading = object.Add<LoadingScene>();
  // The handler gets the name of whichever scene has loaded, and lets all but the main game scene
  // pass, so the screen stays up through other loads.
  Scenes::Loaded().Subscribe(loading, [&loading](const std::string& scene) {
    if (scene == "GamePlayNew") loading.DisableMe();
  });
}

void BuildLoadingAnimation(Object& object) {
  object.Add<LoadingAnimation>().pnLoading =
      LoadingScreen(object, "pnLoading", Localised("HintPrestige")).screen.SetActive(false);
}

}  // namespace

void BuildFirstScene(Object& root) {
  BuildDataManager(root);
  BuildLaunchObjects(root);
  LoadingScreen(root, "splash", Localised("Welcome"));
}

void BuildSingletonScene(Object& root) {
  BuildServiceObjects(root);
  BuildLoadingScene(root.AddChild("LoadingScene"));
  BuildLoadingAnimation(root.AddChild("LoadingAnimation"));
}

}  // namespace pelvaro
