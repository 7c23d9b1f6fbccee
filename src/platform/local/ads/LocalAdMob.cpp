/*
 * Implements the service's calls that need more than forwarding: loads go to `_server`, while
 * start and inspector answers come from the scripts in `LocalBackend`. App state changes are
 * passed from the app to the service's own listeners.
 */
#include "platform/local/ads/LocalAdMob.h"

#include "engine/scene/App.h"
#include "platform/local/LocalBackend.h"

namespace pelvaro {

LocalAdMob::LocalAdMob() {
  engine::App::Current().backgroundChanged.Subscribe(*this, [this](bool inBackground) {
    _stateListeners.Raise(inBackground ? AppState::Background : AppState::Foreground);
  });
}

Listening LocalAdMob::Listen(AdKind kind, std::function<void(const AdEvent&)> listener) {
  return _server.Listen(kind, std::move(listener));
}

void LocalAdMob::Load(AdKind kind, const std::string& unit) {
  // Clears the ready flag of an earlier ad, so `CanShow` stays false until the new one arrives.
  _server.Forget(unit);
  _server.Load(kind, unit);
}

void LocalAdMob::SetAdapterConsent(const std::string& network, const std::string& key,
                                   const std::string& value) {
  LocalBackend::Current().Record("admob", "adapter_consent", {{"network", network}, {key, value}});
}

void LocalAdMob::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  LocalBackend::Current().Record("admob", "start");
  // Uses `Answer` rather than `LocalBackend::Start`, so a scripted failure reaches `done` as a
  // status instead of an exception.
  LocalBackend::Current().Answer("admob.start", [done](bool succeeded) {
    done({{"LocalAdapter", succeeded}});
  });
}

Listening LocalAdMob::OnAppStateChanged(std::function<void(AppState)> listener) {
  return _stateListeners.Add(std::move(listener));
}

void LocalAdMob::OpenInspector(std::function<void(const std::string&)> done) {
  LocalBackend::Current().Answer("admob.inspector", [this, done](bool succeeded) {
    if (!succeeded) return done("The inspector is not available");
    // The units are listed when the answer arrives, so loads finished during the delay count.
    ShowTestUnitList("TestInspectorTitle", LocalBackend::Current().config.country, _server.Units(),
                     [done] { done(""); });
  });
}

}  // namespace pelvaro
