/*
 * Keeps one ad unit and one request moving. Show stores the two callbacks, then hands the unit to
 * the network or else fails at once and starts a load. A shown ad ends later, when a subclass
 * calls Succeed or Fail. Load failures come in through NoteLoadFailure, which schedules the
 * subclass's Load.
 */
#include "game/ads/modules/FullScreenAd.h"

#include <utility>

#include "engine/scene/Log.h"
#include "game/ads/AdFacade.h"
#include "game/analytics/ByteBrewEvents.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {

bool FullScreenAd::Show(const std::string& placement, CallBack success, CallBack fail) {
  _success = std::move(success);
  _fail = std::move(fail);
  if (unit.empty()) {
    SDKLogs::ShowWarning("{} Ad not Initialized!", kind == AdKind::Rewarded ? "Rewarded" : "Interstitial");
  } else if (IsAvailable()) {
    AdFacade::AdClicked() = true;
    Network().Show(unit, placement);
    return true;
  }
  Fail();
  Load();
  return false;
}

void FullScreenAd::Succeed() {
  // Both slots are emptied before the callback runs, so a callback may call Show again without its
  // new pair being wiped.
  _fail = nullptr;
  engine::Guarded([this] { RunIfGiven(std::exchange(_success, nullptr)); });
}

void FullScreenAd::Fail() {
  _success = nullptr;
  engine::Guarded([this] { RunIfGiven(std::exchange(_fail, nullptr)); });
}

bool FullScreenAd::HasUnit() const {
  if (!unit.empty()) return true;
  SDKLogs::ShowWarning("{} Ad not Initialized!", _logName);
  TrackNoAd();
  return false;
}

void FullScreenAd::RequestAd() const {
  Network().Load(kind, unit);
  Track(GaAdAction::Request, "", "");
}

void FullScreenAd::NoteLoadFailure(const std::string& error) {
  _adFailedMessage = error;
  // The waits run 2, 4, 8, 16, 32 and then 64 s each time, until NoteLoaded resets them.
  After(_backOff.NextDelay(), [this] { Load(); });
}

void FullScreenAd::Track(GaAdAction action, const std::string& network, const std::string& placement,
                         bool unknownError) const {
  TrackAd({action, kind == AdKind::Rewarded ? GaAdType::RewardedVideo : GaAdType::Interstitial, network,
           placement, unknownError});
}

void FullScreenAd::TrackNoAd(const std::string& reason) const {
  Track(GaAdAction::FailedShow,
        kind == AdKind::Rewarded ? "noRewardedAdAvailable" : "noInterstitialAvailable", reason);
}

}  // namespace pelvaro
