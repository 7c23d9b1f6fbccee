#pragma once

#include <map>

#include "engine/scene/Object.h"
#include "platform/local/ads/LocalAdServer.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

/// The mediation service, with test ads. A view pays for one impression, when it first shows.
class LocalMaxAds : public MaxAds {
 public:
  Listening Listen(AdKind kind, std::function<void(const AdEvent&)> listener) override;
  void Load(AdKind kind, const std::string& unit) override { _server.Load(kind, unit); }
  bool CanShow(const std::string& unit) const override { return _server.CanShow(unit); }
  void Show(const std::string& unit, const std::string& placement) override { _server.Show(unit, placement); }

  void Initialize() override;
  bool IsInitialized() const override { return _initialized; }
  Listening OnInitialized(std::function<void(const std::string& countryCode)> listener) override;
  std::string CountryCode() const override;

  void SetUserConsent(bool given) override;
  void SetDoNotSell(bool doNotSell) override;
  bool IsInGdprRegion() const override;
  void ShowConsentForm(std::function<void(const std::string& error)> done) override;

  void SetVerboseLogging(bool verbose) override;
  void ShowDebugger() override;

  void CreateView(AdKind kind, const std::string& unit, AdPosition position) override;
  void SetViewParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  void SetViewBackground(const std::string& unit, AdBackground background) override;
  void SetViewVisible(const std::string& unit, bool visible) override;
  void DestroyView(const std::string& unit) override;

 private:
  struct View {
    AdKind kind = AdKind::Banner;
    AdPosition position = AdPosition::BottomCenter;
    AdBackground background = AdBackground::White;
    bool visible = false;
    engine::Ref<engine::Object> object;
  };

  void LoadView(const std::string& unit);
  void Refresh(const std::string& unit);

  LocalAdServer _server{"max"};
  bool _initialized = false;
  Listeners<const std::string&> _initializedListeners;
  std::map<std::string, View> _views;
};

}  // namespace pelvaro
