/*
 * Declares the crash log whose lines and exceptions go to the local journal.
 */
#pragma once

#include "platform/services/CrashLog.h"

namespace pelvaro {

class LocalCrashLog : public CrashLog {
 public:
  void Log(const std::string& line) override;
  void RecordException(const std::string& message) override;
};

}  // namespace pelvaro
