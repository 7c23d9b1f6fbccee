/*
 * Builds a developer scene with a grid of buttons, each bound to one method of a `SceneTest`
 * component, and registers the template of a separate ad inspector button. The grid comes from a
 * table, so a new call needs a method on `SceneTest` and one more table entry. The logging
 * switches are turned on before the SDK manager is created, and the manager exists before the test
 * component that calls on the SDK.
 */
#include "scenes/services/SdkTestScene.h"

#include "art/widgets/Kit.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/sdk/DravenorSdkManager.h"
#include "game/sdk/SDKSettings.h"
#include "game/sdk/testing/AdInspectorButton.h"
#include "game/sdk/testing/SceneTest.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// High enough to lie over the game's own canvases.
constexpr int kOverTheGame = 200;

// One entry of the button table. The action is a pointer to a member function, so it needs a
// `SceneTest` object to run on, which the builder supplies when it wires the button.
struct TestButton {
  const char* name;
  void (SceneTest::*action)();
  Color color;
};

/// A developer reads these, so each bears the name of its call.
constexpr TestButton kButtons[] = {
    {"ShowBannerAd", &SceneTest::ShowBannerAd, kTeal},
    {"HideBannerAd", &SceneTest::HideBannerAd, kTeal},
    {"ShowMRecAd", &SceneTest::ShowMRecAd, kTeal},
    {"HideMRecAd", &SceneTest::HideMRecAd, kTeal},
    {"ShowInterstitial", &SceneTest::ShowInterstitial, kOrange},
    {"ShowRewarded", &SceneTest::ShowRewarded, kBlue},
    {"ShowInterstitialAdMob", &SceneTest::ShowInterstitialAdMob, kOrange},
    {"ShowRewardedAdmob", &SceneTest::ShowRewardedAdmob, kBlue},
    {"ShowInterstitialAdMobIfNoMax", &SceneTest::ShowInterstitialAdMobIfNoMax, kOrange},
    {"ShowRewardedAdMobIfNoMax", &SceneTest::ShowRewardedAdMobIfNoMax, kBlue},
    {"ShowRateUs", &SceneTest::ShowRateUs, kSlate},
    {"ShowPrivacyPolicy", &SceneTest::ShowPrivacyPolicy, kSlate},
    {"ShowMaxDebugger", &SceneTest::ShowMaxDebugger, kSlate},
    {"GameStartAnalytics", &SceneTest::GameStartAnalytics, kSlate},
    {"RemoveAdCallback", &SceneTest::RemoveAdCallback, kGreen},
    {"CoinPackCallback", &SceneTest::CoinPackCallback, kGreen},
};

void BuildInspectorButton(Object& root) {
  // Shares of the canvas: left and top edge, then width and height.
  constexpr float kLeft = 0.02f, kTop = 0.195f, kWidth = 0.25f, kHeight = 0.05f;
  Canvas& canvas = AddCanvas(root, "canvas", kOverTheGame);
  Button& button = ColorButton(canvas, "adInspectorButton", "Ad Inspector", kSlate);
  // `At` takes the middle of the button, with the height counted from the bottom. Across that is
  // 0.02 + 0.25 / 2 = 0.145, and up it is 1 - 0.195 - 0.05 / 2 = 0.78.
  button.At({kLeft + kWidth / 2, 1 - kTop - kHeight / 2})
      .Sized(canvas.Size().x * kWidth, canvas.Size().y * kHeight);
  root.Add<AdInspectorButton>().button = button;
}

void BuildScene(Object& root) {
  // The answers to its calls are lines of the SDK's log.
  SDKSettings& settings = SDKSettings::Instance();
  // The settings object is shared and nothing here turns these switches back, so they stay on
  // after this scene is left.
  settings.sdkLogs = settings.deviceConsole = settings.adMobAdInspector = true;
  root.AddChild("DravenorSdkManager").Add<DravenorSdkManager>();

  auto& test = root.AddChild("SceneTest").Add<SceneTest>();
  Canvas& canvas = AddCanvas(root, "canvas");
  // The negative inset lets the ground reach 4 past the canvas on all sides, which keeps its edge
  // out of view.
  AddPlate(canvas, "ground", {.color = kSand, .sheen = 0.6f}).Inset(-4);
  Ribbon(canvas, "ribbon", "SDK Test", kRed).At(Anchor::Top, 0, -100);
  test.coinText = CoinAmount(canvas, "coinText").At(Anchor::TopRight, -230, -420).Sized(400, 110);
  // Two columns, so the sixteen entries of the table make eight rows.
  Layout& grid = AddGrid(canvas, "buttons", 2, {16, 14}).Inset(10, 490, 10, 160);
  // The name serves both as object name and as caption, which is plain text and not a translation
  // key.
  for (const auto& [name, action, color] : kButtons) {
    LabelOf(ColorButton(grid, name, name, color).Sized(520, 136).OnClick(test, action)).style.size = 38;
  }
}

}  // namespace

void RegisterSdkTestScene() {
  // The template is registered apart from the scene, so the inspector button can be made without
  // the test scene being open.
  Resources::Register<Template>(AdInspectorButton::kResourceName, BuildInspectorButton);
  Scenes::Register("SdkTestScene", BuildScene);
}

}  // namespace pelvaro
