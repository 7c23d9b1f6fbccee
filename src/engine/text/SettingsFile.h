#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

/// Hands the JSON object in a file to `read`; does nothing when there is no such file. When the file does not
/// parse, or `read` throws, this throws an error that names the file.
void ReadSettingsFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read);

}  // namespace engine
