/*
 * Runs the AdMob app-open ad from start-up through load, show and reload. Init starts the service,
 * whose answer leads to the first load and to watching the app's state. Ad events then come back
 * through Handle, which retries failed loads and ends each show by loading the next ad. Leaving
 * the app stores the time, and coming back starts a routine that compares it with now before it
 * shows anything. The clicked flag in AdFacade is shared with the other ad modules, so a click on
 * their ads also counts here.
 */
#include "game/ads/modules/AdMobAds.h"

#include <utility>

#include "engine/text/Dates.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/ads/modules/AdText.h"
#include "game/analytics/AnalyticsHandler.h"
#include "game/analytics/tuning/AdTuning.h"
#include "game/core/DataManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/sdk/DravenorSdkManagerBase.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKPrefsHandler.h"
#include "game/sdk/SDKSettings.h"
#include "game/sdk/TryService.h"
#include "game/sdk/testing/AdInspectorButton.h"
#include "platform/services/GameAnalytics.h"

namespace pelvaro {

using namespace engine;

namespace {

// Serves twice in CheckResume: as the shortest absence that can bring up an ad, and as the time
// for which a click counts as recent.
constexpr double kAppOpenCooldownSeconds = 0.5;
constexpr std::chrono::hours kAppOpenLifetime{4};
constexpr StoredText kLastAdClickUtc{"drv_last_ad_click_utc", ""};

// Kept in a slot and not in the component, so the static IsInitialized can read it without an
// instance.
struct AdMobState {
  bool initialized = false;
};

// Tries the two date formats in turn and gives no value when neither fits, which callers must tell
// apart from zero seconds.
std::optional<double> SecondsSince(const StoredText& moment) {
  auto then = ParseMoment(moment.Get());
  if (!then) then = ParseGeneralDate(moment.Get());
  if (!then) return std::nullopt;
  return SecondsBetween(*then, Time::Wall());
}

// Reasons to skip a show even with an ad ready: ads removed, no session counted yet, or app-open
// ads paused.
bool IsHeldBack() {
  const auto& manager = DravenorSdkManagerBase::Instance();
  return manager->RemoveAd() || Preferences::Instance().session_count <= 0 || manager->pauseAppOpen;
}

}  // namespace

bool AdMobAds::IsInitialized() { return Slot<AdMobState>().initialized; }

bool AdMobAds::ClickedRecently(double seconds) {
  // Without a readable moment the fallback equals the limit, and the strict comparison makes it
  // false: 0.5 < 0.5. A click 0.2 seconds ago gives 0.2 < 0.5, which is true.
  return SecondsSince(kLastAdClickUtc).value_or(seconds) < seconds;
}

void AdMobAds::Init(const std::string& appOpenId, CallBack callback) {
  _appOpenAdID = appOpenId;
  auto& adMob = Service<AdMob>();
  // Listens before the service starts, so no early event is missed. The subscription covers the
  // whole kind, hence the check of the unit.
  _adEvents = adMob.Listen(AdKind::AppOpen, [this](const AdEvent& event) {
    if (event.ad.unit == _appOpenAdID) Handle(event);
  });
  // The answer may come after this component has gone, so the lambda holds a Ref and tests it
  // before use.
  adMob.Initialize([self = Ref(*this), callback](const std::vector<AdapterStatus>& adapters) {
    SDKLogs::ShowMessage("SDK~Google Mobile Ads initialized!");
    for (const auto& [name, ready] : adapters) {
      SDKLogs::ShowMessage("SDK~Google Mobile Ads Adapter: {}{}", name,
                           ready ? " is initialized." : " not ready.");
    }
    if (self) self->OnServiceReady(callback);
  });
}

void AdMobAds::OnServiceReady(CallBack callback) {
  // With no unit there is no load to wait for, so the callback runs now; otherwise it waits for
  // the first load to end.
  if (_appOpenAdID.empty()) {
    RunIfGiven(callback);
  } else {
    LoadAppOpenAd(std::move(callback));
  }
  _appStates = Service<AdMob>().OnAppStateChanged([this](AppState state) { OnAppStateChanged(state); });
  Slot<AdMobState>().initialized = true;
  const SDKSettings& settings = SDKSettings::Instance();
  if (settings.sdkLogs && settings.adMobAdInspector) AdInspectorButton::InitAdInspector(Owner());
}

void AdMobAds::OnDisable() {
  // Both listeners capture this, so they must be dropped here.
  _adEvents.reset();
  _appStates.reset();
}

void AdMobAds::LoadAppOpenAd(CallBack callback) {
  if (_appOpenAdID.empty()) {
    SDKLogs::ShowWarning("SDK~AdMob AppOpen Ad not Initialized!");
    return RunIfGiven(callback);
  }
  // Retries and reloads pass no callback; without this check they would wipe one that is still
  // waiting.
  if (callback) _loadCallback = std::move(callback);
  SDKLogs::ShowMessage("SDK~Loading the AdMob App Open Ad.");
  Service<AdMob>().Load(AdKind::AppOpen, _appOpenAdID);
}

bool AdMobAds::IsAppOpenAvailable() const {
  return Time::Wall() < _expireTime && Service<AdMob>().CanShow(_appOpenAdID);
}

void AdMobAds::ShowAppOpenAd(CallBack callback) {
  if (AdTuning::Can_Show_App_Open_Ads.Get() == 0 || DataManager::RemoveAds.IsOn()) {
    return SDKLogs::ShowMessage("SDK~AdMob all ads are removed");
  }
  // Stored before the checks, as the failing branches below run it from here and a real show
  // leaves it for EndShow.
  _appOpenCloseCallback = std::move(callback);
  if (_appOpenAdID.empty()) {
    SDKLogs::ShowWarning("SDK~AdMob AppOpen Ad not Initialized!");
  } else if (!IsAppOpenAvailable()) {
    SDKLogs::ShowError("SDK~AdMob App Open Ad is not ready yet.");
  } else {
    if (IsHeldBack()) return;
    Service<AdMob>().Show(_appOpenAdID, "");
    return SDKLogs::ShowMessage("SDK~Showing AdMOb App Open Ad.");
  }
  // Reached only when there is no unit or no usable ad. The exchange empties the member first, so
  // a callback that asks for another show can store its own.
  RunIfGiven(std::exchange(_appOpenCloseCallback, nullptr));
}

void AdMobAds::Handle(const AdEvent& event) {
  using enum AdEvent::Type;
  switch (event.type) {
    case Loaded: return OnLoaded(event.ad);
    case LoadFailed:
      SDKLogs::ShowError("SDK~AdMob App Open Ad failed to load an ad with error : {}", event.error);
      // Each failure schedules one more attempt after the back-off's next delay; a load that
      // succeeds resets the back-off.
      After(_backOff.NextDelay(), [this] { LoadAppOpenAd(); });
      // The first failure already releases whoever waits for the load, and the retries then run
      // without a callback.
      return RunIfGiven(std::exchange(_loadCallback, nullptr));
    case Paid:
      SDKLogs::ShowMessage("SDK~App open ad paid {}.", DescribeValue(event.ad));
      return AnalyticsHandler::RevenuePaidEvent(event.ad, "AppOpen", ByteBrewAdTypes::Interstitial);
    case Displayed: SoundManager::PauseAudioForAd(); return VeskoAdsManager::OpenAppOpenedEvent();
    case Clicked: AdFacade::AdClicked() = true; return;
    case Hidden:
      SDKLogs::ShowMessage("SDK~App open ad full screen content closed.");
      AdFacade::AdClicked() = false;
      return EndShow();
    case DisplayFailed:
      SDKLogs::ShowError("SDK~App open ad failed to open full screen content with error : {}", event.error);
      return EndShow();
    default: return;
  }
}

void AdMobAds::OnLoaded(const AdInfo& ad) {
  SDKLogs::ShowMessage("SDK~AdMob App Open Ad Loaded with response : {}", Describe(ad));
  _expireTime = Time::Wall() + kAppOpenLifetime;
  TryService<GameAnalytics>("GameAnalytics impression tracking failed: ",
                            [&](GameAnalytics& analytics) { analytics.WatchAdMobImpressions(ad.unit); });
  _backOff.Reset();
  RunIfGiven(std::exchange(_loadCallback, nullptr));
}

// Common end of a closed and a failed show. The waiting callback runs before the reload and before
// the closed event goes out.
void AdMobAds::EndShow() {
  SoundManager::ResumeAudioAfterAd();
  RunIfGiven(std::exchange(_appOpenCloseCallback, nullptr));
  LoadAppOpenAd();
  VeskoAdsManager::OpenAppClosedEvent();
}

void AdMobAds::OnAppStateChanged(AppState state) {
  const bool leaving = state == AppState::Background;
  SDKLogs::ShowMessage("App State changed to : {}", leaving ? "Background" : "Foreground");
  // The first change only records the time, even if it is a return to the foreground. The exchange
  // has to stand left of the ||, or leaving the app first would skip it and the next return would
  // still count as the first.
  if (std::exchange(_firstRun, false) || leaving) {
    SDKPrefsHandler::SDKBackgroundTime.Set(FormatUtcMoment(Time::Wall()));
  } else {
    StartRoutine(CheckResume());
  }
}

Routine AdMobAds::CheckResume() {
  // Waits a frame, so that ad events arriving together with the return can still set or clear the
  // clicked flag.
  co_await NextFrame();
  if (const auto away = SecondsSince(SDKPrefsHandler::SDKBackgroundTime)) {
    const bool clicked = AdFacade::AdClicked();
    const bool clickedRecently = ClickedRecently(kAppOpenCooldownSeconds);
    SDKLogs::ShowMessage(
        "SDK~ResumeCheck | adClickedBool:{} clickedRecently:{} isAppOpenAvailable:{} bgSeconds:{}",
        TrueOrFalse(clicked), TrueOrFalse(clickedRecently), TrueOrFalse(IsAppOpenAvailable()), *away);
    // All four must hold: after 12 seconds away with no click and a good ad it shows, after 0.4
    // seconds it does not. ShowAppOpenAd applies its own limits on top.
    if (!clicked && !clickedRecently && *away > kAppOpenCooldownSeconds && IsAppOpenAvailable())
      ShowAppOpenAd();
  }
  // Cleared whatever the outcome, so one click holds back one return and not the later ones.
  AdFacade::AdClicked() = false;
}

}  // namespace pelvaro
