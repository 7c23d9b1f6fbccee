#include "scenes/game/GameScene.h"

#include "scenes/CoreObjects.h"

namespace pelvaro {

void BuildGameScene(engine::Object& root) { BuildSoundAndHaptics(root); }

}  // namespace pelvaro
