#include "game/screens/debug/ToLandscape.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Store.h"

namespace pelvaro {

using namespace engine;

void ToLandscape::ChangeOrientation() {
  Orientation& orientation = Screen::Current().orientation;
  orientation = orientation == Orientation::Portrait ? Orientation::Landscape : Orientation::Portrait;
}

void ToLandscape::ResetData() {
  _wipesOnLeaving = true;
  Scenes::Load(0);
}

// A scene saves itself as it is disabled, so an earlier wipe would be written over.
void ToLandscape::OnDestroy() {
  if (!_wipesOnLeaving) return;
  Store::Current().DeleteAll();
  Store::Current().Flush();
}

}  // namespace pelvaro
