/*
 * Handles at most one new car a frame, with a separate counter for each mode that keeps its place
 * between frames.
 */
#include "game/world/ambient/CarManager.h"

namespace pelvaro {

using namespace engine;

void CarManager::OnFrame() {
  if (isOrnament) {
    // The counter starts at its step, so cars 4, 8, 12 and so on are shown, and car 0 is not.
    if (_withOrnament < numberOfOrnamentCars.size()) numberOfOrnamentCars[_withOrnament]->SetActive(true);
    for (const Car& car : numberOfCars) car.object->SetActive(false);
    _withOrnament += kOrnamentStep;
  } else if (isSimple && _withOutOrnament < numberOfCars.size()) {
    // Yields the present index and moves the counter on: 2, then 4, then 6.
    const std::size_t index = std::exchange(_withOutOrnament, _withOutOrnament + kPlainStep);
    const Car& car = numberOfCars[index];
    Owner()
        .Instantiate(car.object->Name(), car.copy)
        .SetPosition(spawnPoints.at(index))
        .SetRotation(kNoRotation);
  }
}

void CarManager::DisableCarWithOrnament() const {
  for (const auto& car : numberOfOrnamentCars) car->SetActive(false);
}

}  // namespace pelvaro
