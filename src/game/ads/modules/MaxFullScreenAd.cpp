/*
 * Moves ad events from the service's threads to the frame loop and lets them drive the cycle of
 * load, show and reload. Init subscribes and starts the first load, the listener only queues
 * events, and OnFrame drains the queue into Handle. On Hidden or DisplayFailed, Handle ends the
 * open request and loads the next ad.
 */
#include "game/ads/modules/MaxFullScreenAd.h"

#include "game/ads/AdFacade.h"
#include "game/ads/CallbackQueue.h"
#include "game/analytics/AnalyticsHandler.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/core/SoundManager.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

MaxFullScreenAd::MaxFullScreenAd(AdKind kind, const char* logName)
    : FullScreenAd(kind, logName), _queue(std::make_shared<CallbackQueue>()) {}

AdNetwork& MaxFullScreenAd::Network() const { return engine::Service<MaxAds>(); }

void MaxFullScreenAd::Init(const std::string& unitId) {
  unit = unitId;
  listening = Network().Listen(kind, [this, queue = _queue](const AdEvent& event) {
    // The event is copied into the action, because the reference need not outlive the listener's
    // call.
    queue->Enqueue([this, event] { Handle(event); });
  });
  Load();
}

void MaxFullScreenAd::Enqueue(std::function<void()> action) { _queue->Enqueue(std::move(action)); }

void MaxFullScreenAd::OnFrame() { _queue->Drain(); }

void MaxFullScreenAd::OnDisable() {
  // Unsubscribing comes before Clear, so that newly arriving events do not refill the queue with
  // actions that hold this.
  FullScreenAd::OnDisable();
  _queue->Clear();
  if (_holdsAudio) ResumeAudio();
}

void MaxFullScreenAd::Handle(const AdEvent& event) {
  using enum AdEvent::Type;
  const AdInfo& ad = event.ad;
  const bool rewarded = kind == AdKind::Rewarded;
  switch (event.type) {
    case Loaded:
      Track(GaAdAction::Loaded, ad.network, rewarded ? ad.networkPlacement : ad.placement);
      NoteLoaded();
      break;
    // Only a failed load waits for the back-off; a failed display loads again at once.
    case LoadFailed: NoteLoadFailure(event.error); break;
    case Displayed:
      SoundManager::PauseAudioForAd();
      _holdsAudio = true;
      Track(GaAdAction::Show, ad.network, ad.placement);
      UniversalAnalyticsManager::LogCustomEvent(rewarded ? "AdCount:RV" : "AdCount:Inter");
      break;
    case DisplayFailed:
      ResumeAudio();
      Track(GaAdAction::FailedShow, ad.network, ad.placement);
      Fail();
      Load();
      break;
    case Clicked:
      AdFacade::AdClicked() = true;
      Track(GaAdAction::Clicked, ad.network, ad.placement);
      break;
    case Hidden:
      // The audio is back before the caller's callback runs, and the next load follows that
      // callback.
      ResumeAudio();
      Succeed();
      Load();
      break;
    case Paid:
      Track(GaAdAction::RewardReceived, ad.network, ad.placement);
      AnalyticsHandler::RevenuePaidEvent(ad,
                                         rewarded ? ByteBrewAdTypes::Reward : ByteBrewAdTypes::Interstitial);
      break;
    case Impression:
    case RewardEarned: break;
  }
  LogEvent(event);
}

void MaxFullScreenAd::ResumeAudio() {
  _holdsAudio = false;
  SoundManager::ResumeAudioAfterAd();
}

}  // namespace pelvaro
