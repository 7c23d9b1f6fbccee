/*
 * Carries a placed ad view from creation to teardown. Create makes the view and subscribes; from
 * then on Handle turns events into analytics and passes every one, tracked or not, to the
 * subclass's LogEvent. SetVisible and DestroyView act on the unit that Create stored, so before it
 * they only warn.
 */
#include "game/ads/modules/AdView.h"

#include "engine/scene/Slot.h"
#include "game/ads/AdFacade.h"
#include "game/analytics/ByteBrewEvents.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {

void AdView::Create(const std::string& unit, AdPosition position) {
  auto& max = engine::Service<MaxAds>();
  _unit = unit;
  max.CreateView(_kind, unit, position);
  // The listener captures this, so OnDisable has to release the handle before the component goes.
  _listening = max.Listen(_kind, [this](const AdEvent& event) { Handle(event); });
}

void AdView::SetVisible(bool visible) const {
  if (HasUnit()) engine::Service<MaxAds>().SetViewVisible(_unit, visible);
}

void AdView::DestroyView() const {
  if (HasUnit()) engine::Service<MaxAds>().DestroyView(_unit);
}

void AdView::Handle(const AdEvent& event) const {
  using enum AdEvent::Type;
  const auto track = [&](GaAdAction action) {
    TrackAd({action, _gaType, event.ad.network, event.ad.placement});
  };
  switch (event.type) {
    case Loaded: track(GaAdAction::Loaded); break;
    // There is no ad to describe here, so a fixed label and the error text take the network and
    // placement slots.
    case LoadFailed: TrackAd({GaAdAction::FailedShow, _gaType, "failedToLoad", event.error}); break;
    case Clicked:
      AdFacade::AdClicked() = true;
      track(GaAdAction::Clicked);
      break;
    case Paid:
      track(GaAdAction::Show);
      track(GaAdAction::RewardReceived);
      break;
    default: break;
  }
  LogEvent(event);
}

bool AdView::HasUnit() const {
  if (_unit.empty()) SDKLogs::ShowWarning("{} Ad not Initialized!", _logName);
  return !_unit.empty();
}

}  // namespace pelvaro
