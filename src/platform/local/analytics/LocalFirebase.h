/*
 * Declares the local Firebase service. Its start check, fetch and activation each report through a
 * callback, and it holds no members of its own.
 */
#pragma once

#include "platform/services/Firebase.h"

namespace pelvaro {

/// Journals each event under its own name.
class LocalFirebase : public Firebase {
 public:
  void CheckDependencies(std::function<void(const std::string& problem)> done) override;
  void EnableDebugLogging() override;
  void EnableCollection() override;
  void LogEvent(const std::string& name, const EventParams& params) override;
  void FetchRemoteConfig(std::function<void(FetchStatus)> done) override;
  void ActivateRemoteConfig(std::function<void()> done) override;
};

}  // namespace pelvaro
