#include "scenes/launch/LaunchScenes.h"

#include "scenes/CoreObjects.h"

namespace pelvaro {

using namespace engine;

void BuildFirstScene(Object& root) { BuildDataManager(root); }

void BuildSingletonScene(Object&) {}

}  // namespace pelvaro
