#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Everything kept under one name. The three kinds never overwrite each other.
struct StoreEntry {
  std::optional<int> whole;
  std::optional<float> real;
  std::optional<std::string> text;
};

using StoreValues = std::map<std::string, StoreEntry, std::less<>>;

}  // namespace engine
