/*
 * Stands in for the mediation service: listeners and the list of units come from the ad server,
 * settings are just journalled, and start-up and the consent form go through the local backend.
 * Until the start callback has run, the country code is empty and the GDPR check is false,
 * whatever the configuration holds.
 */
#include "platform/local/ads/LocalMaxAds.h"

#include <utility>

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "max";

void RecordSwitch(const char* name, bool on) {
  LocalBackend::Current().Record(kService, name, {{"on", on ? 1 : 0}});
}

}  // namespace

Listening LocalMaxAds::Listen(AdKind kind, std::function<void(const AdEvent&)> listener) {
  return _server.Listen(kind, std::move(listener));
}

// Journals whether a key was given, never the key.
void LocalMaxAds::SetSdkKey(const std::string& key) { RecordSwitch("sdk_key", !key.empty()); }

void LocalMaxAds::Initialize() {
  LocalBackend::Current().Start(kService, [this] {
    // The exchange sets the flag before the listeners run, so CountryCode already gives them the
    // configured country. A repeated callback finds it true and raises nothing.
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
    // The choice is journalled before done hears of it, and refusing is no error: done gets an
    // empty string either way.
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

void LocalMaxAds::SetViewParameter(const std::string& unit, const std::string& key,
                                   const std::string& value) {
  LocalBackend::Current().Record(kService, "view_parameter", {{"unit", unit}, {key, value}});
}

}  // namespace pelvaro
