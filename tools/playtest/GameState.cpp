/*
 * Builds a JSON snapshot in stages, each adding its keys only if the manager behind it exists.
 * Scene, time and error count are there in any case; without a GameManager they are all there is.
 */
#include "playtest/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/GameManager.h"
#include "game/screens/BasePanel.h"
#include "game/world/layers/LayerManager.h"
#include "game/world/machines/MachineManagers.h"
#include "playtest/Bot.h"

namespace pelvaro {

using namespace engine;

nlohmann::json GameState() {
  nlohmann::json state{
      {"scene", Scenes::CurrentName()}, {"time", Time::Real()}, {"errors", Log::ExceptionCount()}};
  const auto& economy = GameManager::Instance();
  if (!economy) return state;

  const BasePanel* panel = ForemostPanel();
  // The key stays, with null, when no panel is in front.
  state["panel"] = panel ? nlohmann::json(panel->Owner().Name()) : nullptr;
  state["money"] = economy->totalMoney.ToDouble();
  state["gems"] = economy->totalDiamonds;
  state["level"] = economy->currentLevel;
  // The layer count hangs on this check too, so it is missing whenever the machine counts are.
  if (const auto& fleet = MachineManagers::Instance()) {
    state["bulldozers"] = fleet->bullDozerList.size();
    state["trucks"] = fleet->loaderTruckList.size();
    state["layers"] = LayerManager::Instance()->layersCompleted;
  }
  if (const auto& construction = ConstructionManager::Instance()) {
    state["buildings"] = construction->CountFinishedBuildings();
    state["cityComplete"] = !construction->HasPartsLeft();
  }
  return state;
}

}  // namespace pelvaro
