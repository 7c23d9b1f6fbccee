/*
 * Keeps one on-screen ad view per unit. `Create` starts a load that repeats until an ad is ready,
 * and `Refresh` builds the object once the view is both visible and loaded, whichever comes first.
 * Delayed calls carry the unit's name and look the view up again, so they do nothing after
 * `Destroy`.
 */
#include "platform/local/ads/LocalAdViews.h"

#include "engine/scene/Scenes.h"
#include "platform/local/LocalBackend.h"
#include "platform/local/screens/TestAds.h"

namespace pelvaro {
namespace {

constexpr float kViewRetrySeconds = 30;

}  // namespace

void LocalAdViews::Create(AdKind kind, const std::string& unit, AdPosition position) {
  Destroy(unit);
  _views[unit] = {.kind = kind, .position = position};
  LocalBackend::Current().Record(_server.Name(), "create_view",
                                 {{"unit", unit}, {"position", static_cast<int>(position)}});
  Load(unit);
}

void LocalAdViews::Load(const std::string& unit) {
  // This ends the chain of retries, once the view is gone or its ad is ready.
  if (!_views.contains(unit) || _server.CanShow(unit)) return;
  _server.Load(_views[unit].kind, unit, [this, unit] { Refresh(unit); });
  // Queued whatever the outcome, so a load that fails or is never answered is tried again after 30
  // seconds.
  LocalBackend::Current().Later(kViewRetrySeconds, [this, unit] { Load(unit); });
}

void LocalAdViews::SetBackground(const std::string& unit, AdBackground background) {
  if (_views.contains(unit)) _views[unit].background = background;
}

void LocalAdViews::SetVisible(const std::string& unit, bool visible) {
  if (!_views.contains(unit)) return;
  _views[unit].visible = visible;
  // Not at once: the game also asks while it takes its own objects down.
  LocalBackend::Current().Later(0, [this, unit] { Refresh(unit); });
}

void LocalAdViews::Destroy(const std::string& unit) {
  const auto view = _views.extract(unit);
  if (!view) return;
  if (view.mapped().object) view.mapped().object->SetActive(false).Destroy();
  _server.Forget(unit);
}

void LocalAdViews::Refresh(const std::string& unit) {
  if (!_views.contains(unit)) return;
  View& view = _views[unit];
  if (view.object) {
    // An object already built is only switched on or off, so hiding and showing it again raises no
    // second `Paid`.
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
