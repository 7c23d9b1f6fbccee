#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/local/ads/Listeners.h"
#include "platform/local/screens/TestDialogs.h"

namespace pelvaro {

/// Loads and shows the test ads of one local network, as the scripts "<service>.load" and "<service>.show"
/// have it. Nothing loads while the device is offline.
class LocalAdServer {
 public:
  explicit LocalAdServer(std::string service) : _service(std::move(service)) {}

  const std::string& Name() const { return _service; }

  Listening Listen(AdKind kind, std::function<void(const AdEvent&)> listener);
  /// `loaded` runs when the ad is there, just before the listeners hear of it.
  void Load(AdKind kind, const std::string& unit, std::function<void()> loaded = {});
  bool CanShow(const std::string& unit) const;
  void Show(const std::string& unit, const std::string& placement);
  void Forget(const std::string& unit) { _units.erase(unit); }

  /// Journals an event of a unit that has been asked for, and tells the listeners of its kind.
  void Raise(AdEvent::Type type, const std::string& unit, const std::string& error = "");
  std::vector<AdUnitStatus> Units() const;

 private:
  struct Unit {
    AdKind kind = AdKind::Interstitial;
    bool ready = false;
    std::string placement;
  };

  void Present(const std::string& unit);

  std::string _service;
  std::map<std::string, Unit> _units;
  std::map<AdKind, Listeners<const AdEvent&>> _listeners;
};

}  // namespace pelvaro
