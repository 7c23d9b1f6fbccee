#pragma once

#include <map>
#include <optional>
#include <string>

namespace pelvaro {

/// The token that the attribution account has for each event key of the game.
class AdjustCustomEventTokenMap {
 public:
  AdjustCustomEventTokenMap() { EnsureDefaultEntries(); }

  /// Nothing for a blank key, a key with no row, or a row with a blank token.
  std::optional<std::string> TryGetValue(const std::string& key) const;
  /// Adds each built-in row that is missing; the rows present keep their tokens.
  void EnsureDefaultEntries();

  std::map<std::string, std::string> entries;
};

}  // namespace pelvaro
