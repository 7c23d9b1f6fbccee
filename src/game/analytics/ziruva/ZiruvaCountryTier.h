#pragma once

#include <string>

namespace pelvaro {

/// The player's country, and how much its ads are worth.
struct ZiruvaCountryTier {
  /// From 1 to 4: 1 while the country is unknown, 4 for one that is in no list.
  static int Current();
  /// "??" while unknown.
  static std::string CurrentCountry();

  /// Answers false, and changes nothing, unless `code` has two characters.
  static bool SetCountryFromMax(const std::string& code);
  /// Forgets the country.
  static void BeginMaxCountryResolution();
};

}  // namespace pelvaro
