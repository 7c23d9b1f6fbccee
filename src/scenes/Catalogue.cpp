/*
 * Fills the scene registry in one call, pairing each name with the function that builds the scene,
 * either here or in the Register functions of the single areas.
 */
#include "scenes/Catalogue.h"

#include "engine/scene/Scenes.h"
#include "game/offers/shop/Packs.h"
#include "scenes/game/GameScene.h"
#include "scenes/intro/IntroScene.h"
#include "scenes/launch/LaunchScenes.h"
#include "scenes/levels/Levels.h"
#include "scenes/services/ConsentScenes.h"
#include "scenes/services/LegacyAdsScene.h"
#include "scenes/services/SdkTestScene.h"
#include "scenes/soccer/SoccerCatalogue.h"

namespace pelvaro {

using namespace engine;

void RegisterScenes() {
  // Comes first, so if it throws, no scene has been registered yet.
  LoadPackPrices();

  // The SDK layer loads "singletonScene" by its number, 1.
  Scenes::Register(kFirstScene, BuildFirstScene);
  // Second in the order, which is 1 when counted from 0; new scenes belong after it.
  Scenes::Register("singletonScene", BuildSingletonScene);
  Scenes::Register("IntroScene", BuildIntroScene);
  Scenes::Register("GamePlayNew", BuildGameScene);
  Scenes::Register("ResetScene", BuildResetScene);
  RegisterConsentScenes();
  RegisterLegacyAdsScene();
  RegisterSdkTestScene();
  RegisterSoccerScenes();
}

}  // namespace pelvaro
