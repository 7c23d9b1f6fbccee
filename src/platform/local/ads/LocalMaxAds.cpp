#include "platform/local/ads/LocalMaxAds.h"

#include <utility>

#include "engine/scene/Scenes.h"
#include "platform/local/LocalBackend.h"
#include "platform/local/screens/TestAds.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "max";
constexpr float kViewRetrySeconds = 30;

void RecordSwitch(const char* name, bool on) {
  LocalBackend::Current().Record(kService, name, {{"on", on ? 1 : 0}});
}

}  // namespace

Listening LocalMaxAds::Listen(AdKind kind, std::function<void(const AdEvent&)> listener) {
  return _server.Listen(kind, std::move(listener));
}

void LocalMaxAds::Initialize() {
  LocalBackend::Current().Start(kService, [this] {
    if (!std::exchange(_initialized, true)) _initializedListeners.Raise(CountryCode());
  });
}

Listening LocalMaxAds::OnInitialized(std::function<void(const std::string&)> listener) {
  return _initializedListeners.Add(std::move(listener));
}

std::string LocalMaxAds::CountryCode() const {
  return _initialized ? LocalBackend::Current().config.country : "";
}

void LocalMaxAds::SetUserConsent(bool given) { RecordSwitch("user_consent", given); }

void LocalMaxAds::SetDoNotSell(bool doNotSell) { RecordSwitch("do_not_sell", doNotSell); }

bool LocalMaxAds::IsInGdprRegion() const { return _initialized && LocalBackend::Current().config.gdprRegion; }

void LocalMaxAds::ShowConsentForm(std::function<void(const std::string&)> done) {
  LocalBackend::Current().Answer("max.consent", [this, done](bool succeeded) {
    if (!succeeded) return done("The consent form is not available");
    ShowTestConsentForm([this, done](bool allowed) {
      SetUserConsent(allowed);
      done("");
    });
  });
}

void LocalMaxAds::SetVerboseLogging(bool verbose) { RecordSwitch("verbose_logging", verbose); }

void LocalMaxAds::ShowDebugger() {
  ShowTestUnitList("TestDebuggerTitle", CountryCode(), _server.Units(), {});
}

void LocalMaxAds::CreateView(AdKind kind, const std::string& unit, AdPosition position) {
  DestroyView(unit);
  _views[unit] = {.kind = kind, .position = position};
  LocalBackend::Current().Record(kService, "create_view",
                                 {{"unit", unit}, {"position", static_cast<int>(position)}});
  LoadView(unit);
}

void LocalMaxAds::LoadView(const std::string& unit) {
  if (!_views.contains(unit) || _server.CanShow(unit)) return;
  _server.Load(_views[unit].kind, unit, [this, unit] { Refresh(unit); });
  LocalBackend::Current().Later(kViewRetrySeconds, [this, unit] { LoadView(unit); });
}

void LocalMaxAds::SetViewParameter(const std::string& unit, const std::string& key,
                                   const std::string& value) {
  LocalBackend::Current().Record(kService, "view_parameter", {{"unit", unit}, {key, value}});
}

void LocalMaxAds::SetViewBackground(const std::string& unit, AdBackground background) {
  if (_views.contains(unit)) _views[unit].background = background;
}

void LocalMaxAds::SetViewVisible(const std::string& unit, bool visible) {
  if (!_views.contains(unit)) return;
  _views[unit].visible = visible;
  // Not at once: the game also asks while it takes its own objects down.
  LocalBackend::Current().Later(0, [this, unit] { Refresh(unit); });
}

void LocalMaxAds::DestroyView(const std::string& unit) {
  const auto view = _views.extract(unit);
  if (!view) return;
  if (view.mapped().object) view.mapped().object->SetActive(false).Destroy();
  _server.Forget(unit);
}

void LocalMaxAds::Refresh(const std::string& unit) {
  if (!_views.contains(unit)) return;
  View& view = _views[unit];
  if (view.object) {
    view.object->SetActive(view.visible);
  } else if (view.visible && _server.CanShow(unit)) {
    view.object = engine::Scenes::Overlay().Instantiate(unit, [&](engine::Object& root) {
      BuildTestAdView(root, view.kind, view.position, view.background,
                      [this, unit] { _server.Raise(AdEvent::Type::Clicked, unit); });
    });
    _server.Raise(AdEvent::Type::Paid, unit);
  }
}

}  // namespace pelvaro
