#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Sets variables of the process's environment for as long as this lives; a null value unsets one.
class Environment {
 public:
  Environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
    for (const auto& [name, value] : variables) {
      const char* before = std::getenv(name);
      _before.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
      value ? setenv(name, value, 1) : unsetenv(name);
    }
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    for (auto variable = _before.rbegin(); variable != _before.rend(); ++variable) {
      const auto& [name, value] = *variable;
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> _before;
};

/// Puts the process into a time zone, given as a POSIX rule such as "JST-9".
class TimeZone : public Environment {
 public:
  explicit TimeZone(const char* rule) : Environment({{"TZ", rule}}) {}
};

/// Makes the device prefer one locale, such as "es_ES.UTF-8", for its words, with no other preference.
class DeviceLocale : public Environment {
 public:
  explicit DeviceLocale(const char* locale)
      : Environment(
            {{"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANGUAGE", nullptr}, {"LANG", locale}}) {}
};
