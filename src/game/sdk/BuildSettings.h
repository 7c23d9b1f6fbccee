#pragma once

#include <map>
#include <string>

namespace pelvaro {

inline constexpr const char* kProductName = "Pelvaro";

/// The settings of the build that are not the SDK layer's, from `build.json`.
struct BuildSettings {
  static BuildSettings& Instance();

  bool isDebugBuild = false;

  // An address that begins with "/" is a page of the maker's web site.
  std::string termsPage = "/subscription_terms/terms_pelvaro.html";
  std::string privacyPage = "/privacy-policy.html";
  std::string storePage = "/store/details.html";

  std::string adjustAdRevenueCountToken;
  /// Rows added to the built-in table of event tokens, or replacing a row of it.
  std::map<std::string, std::string> adjustEventTokens;
};

/// Reads `build.json` and `SDKSettings.json` from the config folder of the running app. A missing file leaves
/// its defaults; one that cannot be understood throws an error that names it.
void LoadSettings();

}  // namespace pelvaro
