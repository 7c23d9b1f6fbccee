#pragma once

#include <map>

#include "engine/scene/Object.h"
#include "platform/local/ads/LocalAdServer.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

/// The banners and medium rectangles of one local network. A view pays for one impression, when it first
/// shows.
class LocalAdViews {
 public:
  explicit LocalAdViews(LocalAdServer& server) : _server(server) {}

  void Create(AdKind kind, const std::string& unit, AdPosition position);
  void SetBackground(const std::string& unit, AdBackground background);
  void SetVisible(const std::string& unit, bool visible);
  void Destroy(const std::string& unit);

 private:
  struct View {
    AdKind kind = AdKind::Banner;
    AdPosition position = AdPosition::BottomCenter;
    AdBackground background = AdBackground::White;
    bool visible = false;
    engine::Ref<engine::Object> object;
  };

  void Load(const std::string& unit);
  void Refresh(const std::string& unit);

  LocalAdServer& _server;
  std::map<std::string, View> _views;
};

}  // namespace pelvaro
