#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Puts the process into a time zone, given as a POSIX rule such as "JST-9", for as long as this lives.
class TimeZone {
 public:
  explicit TimeZone(const char* rule) {
    if (const char* before = std::getenv("TZ")) _before = before;
    setenv("TZ", rule, 1);
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() { _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ"); }

 private:
  std::optional<std::string> _before;
};
