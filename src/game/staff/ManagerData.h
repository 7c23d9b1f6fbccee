#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/staff/Data.h"

namespace pelvaro {

/// The roster, and the JSON in which it is stored.
struct ManagerData {
  /// Empty unless every entry is a whole manager.
  static std::optional<ManagerData> FromJson(const std::string& text);
  std::string ToJson() const;

  void AddManager(DataPtr manager) { managerList.push_back(std::move(manager)); }

  std::vector<DataPtr> managerList;
};

}  // namespace pelvaro
