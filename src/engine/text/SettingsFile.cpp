/*
 * Loads an optional JSON file and passes its object to a callback, rethrowing what goes wrong in
 * parsing or in the callback with the path in front.
 */
#include "engine/text/SettingsFile.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Paths.h"

namespace engine {

void ReadSettingsFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read) {
  if (!std::filesystem::exists(path)) return;
  // Outside the try, so an error from reading the file keeps its own message.
  const std::string text = ReadFile(path);
  try {
    const auto settings = nlohmann::json::parse(text);
    // Thrown inside the try so that a file holding, say, [1] is also reported with its path.
    if (!settings.is_object()) throw std::runtime_error("it does not hold a JSON object");
    read(settings);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Cannot understand {}: {}", path, error.what()));
  }
}

}  // namespace engine
