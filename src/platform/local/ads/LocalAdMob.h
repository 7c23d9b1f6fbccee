#pragma once

#include "engine/scene/Ref.h"
#include "platform/local/ads/LocalAdServer.h"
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

  void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
  Listening OnAppStateChanged(std::function<void(AppState)> listener) override;
  void OpenInspector(std::function<void(const std::string& error)> done) override;

 private:
  LocalAdServer _server{"admob"};
  Listeners<AppState> _stateListeners;
};

}  // namespace pelvaro
