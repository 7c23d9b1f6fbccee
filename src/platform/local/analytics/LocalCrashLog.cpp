/*
 * Journals log lines and exceptions under one service name, both in a field called text, so only
 * the entry name tells them apart.
 */
#include "platform/local/analytics/LocalCrashLog.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "crashlytics";

}  // namespace

void LocalCrashLog::Log(const std::string& line) {
  LocalBackend::Current().Record(kService, "log", {{"text", line}});
}

void LocalCrashLog::RecordException(const std::string& message) {
  LocalBackend::Current().Record(kService, "exception", {{"text", message}});
}

}  // namespace pelvaro
