/*
 * Holds what the AdMob interstitial and rewarded modules share: subscribing to events, tracking
 * them and keeping holdsAd up to date. Each event passes through HandleShared and then the
 * subclass's Handle, which deals with closing and rewards.
 */
#include "game/ads/modules/AdMobFullScreenAd.h"

#include <utility>

#include "engine/scene/Slot.h"
#include "game/ads/AdFacade.h"
#include "game/analytics/AnalyticsHandler.h"
#include "platform/services/AdMob.h"

namespace pelvaro {

void AdMobFullScreenAd::Init(const std::string& unitId, CallBack loaded) {
  unit = unitId;
  _onLoaded = std::move(loaded);
  // Subscribes before the first Load, so its result cannot be missed. Events come for every unit
  // of this kind, so those of other units are dropped.
  listening = Network().Listen(kind, [this](const AdEvent& event) {
    if (event.ad.unit != unit) return;
    HandleShared(event);
    Handle(event);
  });
  Load();
}

AdNetwork& AdMobFullScreenAd::Network() const { return engine::Service<AdMob>(); }

const char* AdMobFullScreenAd::Format() const {
  return kind == AdKind::Rewarded ? "RewardedVideo" : "Interstitial";
}

void AdMobFullScreenAd::HandleShared(const AdEvent& event) {
  using enum AdEvent::Type;
  const bool rewarded = kind == AdKind::Rewarded;
  switch (event.type) {
    case Loaded:
      // Set before the callback runs, so a callback that asks for an ad finds it.
      holdsAd = true;
      RunIfGiven(std::exchange(_onLoaded, nullptr));
      Track(GaAdAction::Loaded, kNetwork, Format());
      NoteLoaded();
      break;
    case LoadFailed:
      Track(GaAdAction::FailedShow, kNetwork, "load_failed", true);
      NoteLoadFailure(event.error);
      break;
    case Displayed: Track(GaAdAction::Show, kNetwork, Format()); break;
    case DisplayFailed:
      Track(GaAdAction::FailedShow, kNetwork, Format(), true);
      Fail();
      // Follows Fail, so the failed show is settled before the next request clears holdsAd.
      Load();
      break;
    case Clicked:
      AdFacade::AdClicked() = true;
      Track(GaAdAction::Clicked, kNetwork, Format());
      break;
    case Paid:
      Track(GaAdAction::Show, kNetwork, rewarded ? Format() : "");
      AnalyticsHandler::RevenuePaidEvent(event.ad, Format(),
                                         rewarded ? ByteBrewAdTypes::Reward : ByteBrewAdTypes::Interstitial);
      break;
    default: break;
  }
}

}  // namespace pelvaro
