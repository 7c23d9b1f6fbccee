#include "playtest/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/core/GameManager.h"
#include "game/screens/BasePanel.h"
#include "playtest/Bot.h"

namespace pelvaro {

using namespace engine;

nlohmann::json GameState() {
  nlohmann::json state{
      {"scene", Scenes::CurrentName()}, {"time", Time::Real()}, {"errors", Log::ExceptionCount()}};
  const auto& economy = GameManager::Instance();
  if (!economy) return state;

  const BasePanel* panel = ForemostPanel();
  state["panel"] = panel ? nlohmann::json(panel->Owner().Name()) : nullptr;
  state["money"] = economy->totalMoney.ToDouble();
  state["gems"] = economy->totalDiamonds;
  state["level"] = economy->currentLevel;
  return state;
}

}  // namespace pelvaro
