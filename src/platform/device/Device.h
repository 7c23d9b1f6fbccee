#pragma once

#include <optional>
#include <string>

namespace pelvaro {

/// What the game asks of the phone it runs on.
class Device {
 public:
  virtual ~Device() = default;

  /// Whether a network is reachable, over carrier data or a local one.
  virtual bool IsOnline() const = 0;
  /// The region setting, as a two-letter code.
  virtual std::string Region() const = 0;
  /// Nothing on a device that does not run Android.
  virtual std::optional<int> AndroidApiLevel() const = 0;
  virtual std::string UniqueId() const = 0;

  /// Takes the app off the list of recent apps, ahead of quitting.
  virtual void FinishAndRemoveTask() = 0;
};

}  // namespace pelvaro
