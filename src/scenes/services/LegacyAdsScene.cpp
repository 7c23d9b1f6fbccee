/*
 * Registers a first scene that shows a loading screen and sets up an ad layer which outlasts its
 * own build by listening to later scene loads. One loaded scene triggers the banner; another hands
 * its reward buttons to the ad manager. Both reactions live in the subscription at the end of the
 * scene builder, so the scene names there have to match the names under which those scenes load.
 */
#include "scenes/services/LegacyAdsScene.h"

#include "art/screens/LoadingScreen.h"
#include "art/widgets/Kit.h"
#include "engine/scene/Scenes.h"
#include "game/ads/RewardButton.h"
#include "game/ads/legacy/AdsManager.h"
#include "game/ads/legacy/AdsTimer.h"
#include "game/ads/legacy/GoogleAdManager.h"
#include "game/ads/legacy/RvListManager.h"
#include "game/sdk/device/AdsManagerController.h"
#include "game/sdk/device/MemoryManager.h"
#include "scenes/CoreObjects.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// Canvas order of the tea-time card.
constexpr int kOverTheGame = 50;

// The card starts hidden. The timer sits on the card's own object, and the caller stores it in the
// manager and listens to its resets.
AdsTimer& BuildTeaTime(Object& parent) {
  Plate& card = AddPlate(AddCanvas(parent, "canvas", kOverTheGame), "adsTimer", Card(44));
  auto& timer = card.At(Anchor::Top, 0, -520).Sized(640, 150).Hidden().Owner().Add<AdsTimer>();
  timer.timerText = AddLabel(card, "teaTimeText", "", Heading(52)).WithIcon("☕").Inset(30, 14, 30, 28);
  SpringIn(card);
  return timer;
}

/// Has the legacy layer play the videos of the scene that has just come alive.
void TakeOverRewardButtons(AdsManager& manager) {
  auto& list = Scenes::Root().AddChild("RvListManager").Add<RvListManager>();
  // Runs again whenever the game scene loads, so the buttons noted for an earlier load have to go
  // first.
  manager.allRewardButtons.clear();
  for (RewardButton* reward : Scenes::Root().FindAllBelow<RewardButton>()) {
    // `PayForVideo` subscribes the press with the `RewardButton` as receiver. Without this removal
    // one press would run both that handler and the manager's.
    reward->myButton->clicked.Unsubscribe(*reward);
    reward->myButton->OnClick([&manager, reward] { manager.ShowRewardedVideo(*reward); });
    manager.allRewardButtons.emplace_back(reward);
    if (reward->myRewardType == RewardType::PermanentEarning) {
      // There is one slot for a permanent bonus: if several buttons have this type, the last one
      // found stays.
      list.permanentBonus = reward;
    } else {
      list.myRewardedList.emplace_back(reward);
    }
  }
}

void BuildScene(Object& root, const LegacyAdSettings& settings) {
  BuildDataManager(root);
  root.AddChild("MemoryManager").Add<MemoryManager>();
  LoadingScreen(root, "splash", Localised("Welcome"));

  Object& controller = root.AddChild("AdsManagerController");
  controller.Add<AdsManagerController>().isAndroid = true;
  // The layer is switched off before it gets its components, so they are added and wired on an
  // inactive object.
  Object& layer = controller.AddChild("AdsManager").SetActive(false);
  layer.Add<GoogleAdManager>(settings);
  auto& manager = layer.Add<AdsManager>(settings);
  manager.isInGamePlay = true;
  manager.adsTimer = BuildTeaTime(layer);
  manager.adsTimer->wasReset.Subscribe(manager, &AdsManager::ResetInterstitialTimer);
  Scenes::Loaded().Subscribe(manager, [&manager](const std::string& scene) {
    if (scene == "singletonScene") manager.ShowBanner();
    if (scene == "GamePlayNew") TakeOverRewardButtons(manager);
  });
}

}  // namespace

void RegisterLegacyAdsScene() {
  Scenes::Alias("Scenes/singletonScene", "singletonScene");
  // The settings load once, at registration, and the scene builder keeps them. Building the scene
  // later does not read them again.
  Scenes::Register("LegacyAdsScene",
                   [settings = LegacyAdSettings::Load()](Object& root) { BuildScene(root, settings); });
}

}  // namespace pelvaro
