#include "scenes/game/GameScene.h"

#include "game/core/GameManager.h"
#include "game/world/machines/SuperBoostManager.h"
#include "scenes/CoreObjects.h"
#include "scenes/bonuses/Bonuses.h"
#include "scenes/city/City.h"
#include "scenes/game/MainScreen.h"
#include "scenes/levels/Levels.h"
#include "scenes/live/Live.h"
#include "scenes/offers/Offers.h"
#include "scenes/rewards/Rewards.h"
#include "scenes/settings/Settings.h"
#include "scenes/staff/Staff.h"
#include "scenes/tutorial/Tutorial.h"
#include "scenes/world/DiggingWorld.h"

namespace pelvaro {

// Components are created in the order of building: first the world, which the economy hires into, then the
// economy, which the screens read. Side buttons line up in this order too.
void BuildGameScene(engine::Object& root) {
  BuildSoundAndHaptics(root);
  const DiggingWorld world = BuildDiggingWorld(root);
  ConstructionManager& construction = BuildCity(root);
  BuildRoadworks(root, world.layers);

  auto& economy = root.AddChild("GameManager").Add<GameManager>();
  economy.superBoostManager = world.superBoost;
  const MainScreen screen = BuildMainScreen(root, economy);
  BuildFlyIns(screen, world.effects);
  BuildOffers(screen);
  BuildSettings(screen);
  BuildDebugPanel(screen);
  BuildLevels(screen);
  BuildRateUs(screen);
  BuildDailyReward(screen);
  BuildAchievements(screen);
  BuildLiveFeatures(screen, construction, world.camera);
  BuildHelicopter(screen);
  BuildFreeGems(screen);
  BuildStaff(screen, world.camera);
  BuildOfflineEarnings(screen);
  BuildBuildingGems(screen, construction);

  // These take the last places of the side columns.
  BuildPrestige(screen);
  BuildTimedBonuses(screen);
  BuildTapBoost(root);
  BuildTutorial(screen, BuildDoubleEarnings(screen));
}

}  // namespace pelvaro
