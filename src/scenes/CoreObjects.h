#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// For the first scene. It also sets the music composing, to be ready by the time the game opens.
void BuildDataManager(engine::Object& root);

/// For the game scene: the SoundManager with its sources and clips, and the vibrationManager.
void BuildSoundAndHaptics(engine::Object& root);

}  // namespace pelvaro
