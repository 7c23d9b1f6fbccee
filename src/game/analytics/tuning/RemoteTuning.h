#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "game/analytics/tuning/AdsData.h"
#include "game/analytics/tuning/TiersData.h"

namespace pelvaro {

class ByteBrew;

/// Reads the ad tuning out of ByteBrew's remote values. Whatever they hold, it only warns and keeps defaults.
class RemoteTuning {
 public:
  explicit RemoteTuning(const ByteBrew& byteBrew) : _byteBrew(byteBrew) {}

  /// Stores the ad record, with the single values laid over it.
  void GetAllData() const;
  /// Replaces the tier lists, unless the remote ones cannot be read.
  void GetTiersData() const;
  void LogEconomyData() const;

 private:
  /// The first value that is neither blank nor "0".
  std::string GetRemoteConfigForFirstAvailableKey(std::initializer_list<const char*> keys) const;
  void ApplyOptionalAutoAdScalars(AdsData& data) const;
  std::optional<std::string> SingleValue(const std::string& key) const;

  const ByteBrew& _byteBrew;
};

}  // namespace pelvaro
