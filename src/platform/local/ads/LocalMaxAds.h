/*
 * Joins the ad server, which loads and shows full-screen ads, with the banner and rectangle views
 * behind one mediation interface. Most calls are handed straight to one of the two, and both work
 * on the same server.
 */
#pragma once

#include "platform/local/ads/LocalAdViews.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

/// The mediation service, with test ads.
class LocalMaxAds : public MaxAds {
 public:
  Listening Listen(AdKind kind, std::function<void(const AdEvent&)> listener) override;
  void Load(AdKind kind, const std::string& unit) override { _server.Load(kind, unit); }
  bool CanShow(const std::string& unit) const override { return _server.CanShow(unit); }
  void Show(const std::string& unit, const std::string& placement) override { _server.Show(unit, placement); }

  void SetSdkKey(const std::string& key) override;
  void Initialize() override;
  // Stays false after Initialize returns until the backend has run the start callback.
  bool IsInitialized() const override { return _initialized; }
  Listening OnInitialized(std::function<void(const std::string& countryCode)> listener) override;
  std::string CountryCode() const override;

  void SetUserConsent(bool given) override;
  void SetDoNotSell(bool doNotSell) override;
  bool IsInGdprRegion() const override;
  void ShowConsentForm(std::function<void(const std::string& error)> done) override;

  void SetVerboseLogging(bool verbose) override;
  void ShowDebugger() override;

  void CreateView(AdKind kind, const std::string& unit, AdPosition position) override {
    _views.Create(kind, unit, position);
  }
  void SetViewParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  void SetViewBackground(const std::string& unit, AdBackground background) override {
    _views.SetBackground(unit, background);
  }
  void SetViewVisible(const std::string& unit, bool visible) override { _views.SetVisible(unit, visible); }
  void DestroyView(const std::string& unit) override { _views.Destroy(unit); }

 private:
  // Declared before the views, which keep a reference to it: members are built in this order and
  // destroyed in reverse, so the server outlives them.
  LocalAdServer _server{"max"};
  bool _initialized = false;
  // Raised at most once, with the country code as its argument.
  Listeners<const std::string&> _initializedListeners;
  LocalAdViews _views{_server};
};

}  // namespace pelvaro
