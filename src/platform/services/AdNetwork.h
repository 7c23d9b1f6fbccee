#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pelvaro {

enum class AdKind { Banner, MRec, Interstitial, Rewarded, AppOpen };

enum class AdPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct AdInfo {
  std::string unit;
  std::string format;
  std::string network;
  std::string adapter;  ///< The mediation adapter that filled the ad; may be empty.
  std::string placement;
  std::string networkPlacement;
  double revenue = 0;
  std::string currency;
};

struct AdEvent {
  enum class Type {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Impression,
    Paid,
    Clicked,
    RewardEarned,
    Hidden
  };

  Type type = Type::Loaded;
  AdInfo ad = {};
  std::string error = {};
  std::string rewardType = {};
  int rewardAmount = 0;
};

/// Keeps a listener subscribed for as long as it is held.
using Listening = std::shared_ptr<void>;

/// What every ad service does with full-screen ads. A load ends in `Loaded` or `LoadFailed`, a show in
/// `Hidden` or `DisplayFailed`; no event is raised inside the call that causes it.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  [[nodiscard]] virtual Listening Listen(AdKind kind, std::function<void(const AdEvent&)> listener) = 0;

  virtual void Load(AdKind kind, const std::string& unit) = 0;
  virtual bool CanShow(const std::string& unit) const = 0;
  /// Uses up the loaded ad.
  virtual void Show(const std::string& unit, const std::string& placement) = 0;

  /// A view is a banner or a medium rectangle. It starts hidden, and loads and refreshes by itself.
  virtual void CreateView(AdKind kind, const std::string& unit, AdPosition position) = 0;
  virtual void SetViewVisible(const std::string& unit, bool visible) = 0;
  virtual void DestroyView(const std::string& unit) = 0;
};

}  // namespace pelvaro
