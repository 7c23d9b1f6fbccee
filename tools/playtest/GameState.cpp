#include "playtest/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace pelvaro {

using namespace engine;

nlohmann::json GameState() {
  return {{"scene", Scenes::CurrentName()}, {"time", Time::Real()}, {"errors", Log::ExceptionCount()}};
}

}  // namespace pelvaro
