/*
 * Joins a test ad server and its views behind the `AdMob` interface. Full-screen ads go straight
 * to `_server`, and banner-like views go through `_views`, which loads its ads from that same
 * server, so one set of units and listeners covers both.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "platform/local/ads/LocalAdViews.h"
#include "platform/services/AdMob.h"

namespace pelvaro {

/// The app-open and backfill service, with test ads. A start that is set to fail reports its adapter as not
/// ready.
class LocalAdMob : public AdMob, private engine::Tracked {
 public:
  LocalAdMob();

  Listening Listen(AdKind kind, std::function<void(const AdEvent&)> listener) override;
  void Load(AdKind kind, const std::string& unit) override;
  bool CanShow(const std::string& unit) const override { return _server.CanShow(unit); }
  void Show(const std::string& unit, const std::string& placement) override { _server.Show(unit, placement); }
  void CreateView(AdKind kind, const std::string& unit, AdPosition position) override {
    _views.Create(kind, unit, position);
  }
  void SetViewVisible(const std::string& unit, bool visible) override { _views.SetVisible(unit, visible); }
  void DestroyView(const std::string& unit) override { _views.Destroy(unit); }

  void SetAdapterConsent(const std::string& network, const std::string& key,
                         const std::string& value) override;
  void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
  Listening OnAppStateChanged(std::function<void(AppState)> listener) override;
  void OpenInspector(std::function<void(const std::string& error)> done) override;

 private:
  // The name is the prefix of the scripts it follows, "admob.load" and "admob.show", and the
  // service name in the journal.
  LocalAdServer _server{"admob"};
  // Has to be declared after `_server`, which it is built from, because members are initialised in
  // order of declaration.
  LocalAdViews _views{_server};
  Listeners<AppState> _stateListeners;
};

}  // namespace pelvaro
