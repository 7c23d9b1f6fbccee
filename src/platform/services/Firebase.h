#pragma once

#include <functional>
#include <string>

#include "platform/services/EventParams.h"

namespace pelvaro {

enum class FetchStatus { Success, Failure, Pending };

/// Game events and remote configuration. Answers arrive on the main thread, on a later frame, or never.
class Firebase {
 public:
  virtual ~Firebase() = default;

  /// Answers with what is missing, or with an empty text when the service can be used.
  virtual void CheckDependencies(std::function<void(const std::string& problem)> done) = 0;
  virtual void EnableDebugLogging() = 0;
  virtual void EnableCollection() = 0;

  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;

  /// Always asks the server, however fresh the last values are.
  virtual void FetchRemoteConfig(std::function<void(FetchStatus)> done) = 0;
  virtual void ActivateRemoteConfig(std::function<void()> done) = 0;
};

}  // namespace pelvaro
