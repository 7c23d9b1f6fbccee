#pragma once

#include <string>

namespace engine {

/// How the device's region writes numbers. A run keeps the decimal point unless it adopts the device's ways.
class Culture {
 public:
  /// From the process's locale settings, leaving the C library's own locale alone.
  static void AdoptDeviceSettings();
  static void SetDecimalSeparator(std::string separator);

  /// Swaps the point in a formatted number for the decimal separator.
  static std::string Localise(std::string number);
};

}  // namespace engine
