/*
 * Sends events to the local backend, and lets its named answers decide whether the start and the
 * remote config fetch succeed. No state is kept, so the order of check, fetch and activate is left
 * to the caller.
 */
#include "platform/local/analytics/LocalFirebase.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "firebase";

}  // namespace

void LocalFirebase::CheckDependencies(std::function<void(const std::string& problem)> done) {
  LocalBackend::Current().Record(kService, "start");
  // An empty problem means success.
  LocalBackend::Current().Answer("firebase.start",
                                 [done](bool succeeded) { done(succeeded ? "" : "Unavailable"); });
}

void LocalFirebase::EnableDebugLogging() { LocalBackend::Current().Send(kService, "debug_logging"); }

void LocalFirebase::EnableCollection() { LocalBackend::Current().Send(kService, "enable_collection"); }

void LocalFirebase::LogEvent(const std::string& name, const EventParams& params) {
  LocalBackend::Current().Send(kService, name, params);
}

void LocalFirebase::FetchRemoteConfig(std::function<void(FetchStatus)> done) {
  LocalBackend::Current().Answer("firebase.fetch", [done](bool succeeded) {
    done(succeeded ? FetchStatus::Success : FetchStatus::Failure);
  });
}

void LocalFirebase::ActivateRemoteConfig(std::function<void()> done) {
  LocalBackend::Current().Record(kService, "activate_remote_config");
  // Activation has no failure path, and done is handed to the backend to run later instead of
  // being called here.
  LocalBackend::Current().Later(0, std::move(done));
}

}  // namespace pelvaro
