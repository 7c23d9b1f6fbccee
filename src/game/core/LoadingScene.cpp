/*
 * Holds the launch on a loading screen until the A/B values arrive or the wait runs out, then
 * saves the preferences and opens the first scene. The first instance claims the singleton and
 * survives scene changes; a later one hands the launch back to it. AbLoaded is the shared flag
 * that ends the wait.
 */
#include "game/core/LoadingScene.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/core/HintManager.h"
#include "game/core/Preferences.h"
#include "game/core/SharedKeys.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr int kAbTimeoutSeconds = 12;
constexpr float kLingerSeconds = 1;

struct AbState {
  bool loaded = false;
};

}  // namespace

bool& LoadingScene::AbLoaded() { return Slot<AbState>().loaded; }

void LoadingScene::OnCreate() {
  if (!ClaimInstance()) {
    // The launch is being run through again, and the screen that was kept sees it to its end.
    Instance()->ActiveMe();
    Instance()->OnStart();
    return;
  }
  Scenes::KeepAcrossScenes(Owner());
  _loadObject = Owner().Child(0);
  _hintManager = Owner().Get<HintManager>();
}

void LoadingScene::ActiveMe() {
  _loadObject->SetActive(true);
  _hintManager->PlayHint();
}

Routine LoadingScene::LoadFirstGameScene() {
  co_await AwaitAbValues();
  Preferences::Instance().Save();
  co_await Seconds(kLingerSeconds);
  AnalyticEvents::AppStartEvents();
  // The intro needs both: not yet completed, and enabled by the tunable, which is why this is read
  // after the A/B wait.
  const bool showsIntro = keys::IsIntroCompleted.Get() == 0 && Preferences::Instance().is_show_story == 1;
  Scenes::LoadAsync(showsIntro ? "IntroScene" : "GamePlayNew");
}

Routine LoadingScene::AwaitAbValues() {
  // Unscaled time keeps the timeout running even when game time is slowed or paused.
  for (float elapsed = 0; !AbLoaded() && elapsed < kAbTimeoutSeconds; elapsed += Time::UnscaledDelta()) {
    co_await NextFrame();
  }
  if (AbLoaded()) co_return;

  Log::Warning("AB data loading timed out after {0} seconds. Continuing with saved/default values.",
               kAbTimeoutSeconds);
  if (const auto& abTesting = FirebaseAbTesting::Instance()) {
    abTesting->ApplyFailOverValuesAndContinue("LoadingScene timeout");
  } else {
    // With no A/B object to apply fallback values, the flag is raised here and the values already
    // loaded are used.
    AbLoaded() = true;
  }
}

}  // namespace pelvaro
