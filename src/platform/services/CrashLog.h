#pragma once

#include <string>

namespace pelvaro {

/// The crash reporter. Neither call ever fails its caller.
class CrashLog {
 public:
  virtual ~CrashLog() = default;

  virtual void Log(const std::string& line) = 0;
  virtual void RecordException(const std::string& message) = 0;
};

}  // namespace pelvaro
