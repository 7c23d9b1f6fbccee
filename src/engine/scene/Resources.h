#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Slot.h"

namespace engine {

/// Things that the game fetches by name at run time, such as a `Template` or a record of settings.
class Resources {
 public:
  template <class T>
  static void Register(std::string name, T resource) {
    Slot<Resources>()._byName[std::move(name)] = std::move(resource);
  }

  /// Null when nothing of that type has the name.
  template <class T>
  static T* Find(std::string_view name) {
    auto& byName = Slot<Resources>()._byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : std::any_cast<T>(&found->second);
  }

 private:
  std::map<std::string, std::any, std::less<>> _byName;
};

}  // namespace engine
