#include "scenes/game/GameScene.h"

#include "game/core/GameManager.h"
#include "scenes/CoreObjects.h"
#include "scenes/game/MainScreen.h"
#include "scenes/offers/Offers.h"

namespace pelvaro {

// Components are created in the order of building: first the world, which the economy hires into, then the
// economy, which the screens read. Side buttons line up in this order too.
void BuildGameScene(engine::Object& root) {
  BuildSoundAndHaptics(root);

  auto& economy = root.AddChild("GameManager").Add<GameManager>();
  const MainScreen screen = BuildMainScreen(root, economy);
  BuildOffers(screen);
}

}  // namespace pelvaro
