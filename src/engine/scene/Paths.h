#pragma once

#include <string>

namespace engine {

/// Where this run finds its files. Folders have no trailing slash.
struct Paths {
  static const Paths& Current();

  /// The folder that holds `assets/`, `config/` and `site/`, found from where the program is.
  static std::string Home();
  static std::string Asset(const std::string& name) { return Home() + "/assets/" + name; }

  /// The player's data. Empty when nothing is to be kept.
  std::string data;
  std::string config = Home() + "/config";
  /// The base address of the maker's web site.
  std::string site = "file://" + Home() + "/site";
};

/// The whole of a file; throws an error that names it when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace engine
