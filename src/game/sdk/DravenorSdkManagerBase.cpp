/*
 * Brings up the outside services in a chain of callbacks and routines. OnStart leads to Init,
 * directly or once the internet gate opens; Init starts the services that need no mediation and
 * then MAX, whose ready event runs OnMaxReady, where analytics and the ad requests begin. Modules
 * are created along the way, so the public methods check their references and do nothing or answer
 * a default until then. Loading the next scene is a separate path: LoadScene holds it back and
 * ActivateScene2 lets it in.
 */
#include "game/sdk/DravenorSdkManagerBase.h"

#include <stdexcept>

#include "engine/scene/Resources.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/text/Parse.h"
#include "game/analytics/AnalyticsHandler.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/analytics/tuning/AdTuning.h"
#include "game/core/DataManager.h"
#include "game/sdk/BuildSettings.h"
#include "game/sdk/GameTime.h"
#include "game/sdk/InternetChecker.h"
#include "game/sdk/PrivacyPolicy.h"
#include "game/sdk/RemoteConfig.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKPrefsHandler.h"
#include "game/sdk/SDKSettings.h"
#include "game/sdk/StoreReview.h"
#include "game/sdk/TryService.h"
#include "platform/device/Device.h"
#include "platform/services/Facebook.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr const char* kSdkVersion = "24.9.1 (MAX + Admob + skan)";
constexpr int kFrameRate = 60;
constexpr int kMaxInitTimeoutSeconds = 20;
constexpr auto kError = Log::Level::Error;

Object& MakeFromResource(Object& parent, const std::string& name) {
  const auto* build = Resources::Find<Template>(name);
  if (!build) throw std::runtime_error("There is no resource named " + name);
  return parent.Instantiate(name, *build);
}

// With SDK logs on but the debugger off, neither branch runs and the service keeps the logging it
// had.
void SetUpMediationDiagnostics(MaxAds& max) {
  const auto& settings = SDKSettings::Instance();
  if (!settings.sdkLogs) {
    max.SetVerboseLogging(false);
  } else if (settings.maxMediationDebugger) {
    max.ShowDebugger();
    max.SetVerboseLogging(true);
  }
}

}  // namespace

void DravenorSdkManagerBase::OnCreate() {
  Screen::Current().keepAwake = true;
  Screen::Current().targetFrameRate = kFrameRate;
  // Only the manager that claims the single instance has its owner carried over to later scenes.
  if (ClaimInstance()) Scenes::KeepAcrossScenes(Owner());
}

void DravenorSdkManagerBase::OnStart() {
  const auto& settings = SDKSettings::Instance();
  SDKLogs::ShowMessage("SDKv{}\n{} v{} ({})\nDevice Serial:{}", kSdkVersion, kProductName, settings.version,
                       settings.buildNumber, Service<Device>().UniqueId());
  _version = fmt::format("Version: {} [{}]", settings.version, settings.buildNumber);
  loadProgress = 0;
  ReadRemoveAdState();
  // The search by name keeps a second console from being made when one is already there.
  if (settings.deviceConsole && !Scenes::FindByName(kConsoleResourceName))
    MakeFromResource(Scenes::Overlay(), kConsoleResourceName);

  // Without the requirement Init runs within this call; with it, Init waits as the gate's
  // callback, and none of the services below start before that.
  if (!settings.internetRequired) return Init();
  MakeFromResource(Owner(), InternetChecker::kResourceName).Get<InternetChecker>().Init([this] { Init(); });
}

// Any one of three flags removes the ads. The result is copied to the SDK's own key and flushed,
// so it holds at later launches even if the other two are off by then. Nothing here writes 0 back.
void DravenorSdkManagerBase::ReadRemoveAdState() {
  SetRemoveAd(SDKPrefsHandler::SDKRemoveAd.Get() != 0 || DataManager::RemoveAds.IsOn() ||
              DataManager::IsVipClubPurchased.IsOn());
  if (!RemoveAd()) return;
  SDKPrefsHandler::SDKRemoveAd.Set(1);
  Store::Current().Flush();
}

void DravenorSdkManagerBase::Init() {
  Log::Info("[SDK] Init() called — starting MAX SDK initialization");
  CreateSDKObject(_gameTime).Init();
  TryService<Facebook>(
      "[SDK] FB.Init() error (non-fatal): ", [](Facebook& facebook) { facebook.Start({}); }, kError);
  InitializeGameAnalyticsIfNeeded();

  // The listener is set before Initialize is called, so that the ready event cannot come before
  // anyone listens for it.
  _maxReady =
      Service<MaxAds>().OnInitialized([this](const std::string& countryCode) { OnMaxReady(countryCode); });
  Log::Info("[SDK] Calling MaxSdk.InitializeSdk()...");
  const auto start = [](MaxAds& max) {
    max.Initialize();
    SDKLogs::ShowMessage("SDK~MAX SDK Initialized");
    Log::Info("[SDK] MaxSdk.InitializeSdk() called. IsInitialized={}", TrueOrFalse(max.IsInitialized()));
  };
  TryService<MaxAds>("[SDK] MaxSdk.InitializeSdk() FAILED: ", start, kError);
  // Runs beside the event: it only watches for a start that does not finish and leaves the
  // follow-up work to OnMaxReady.
  StartRoutine(RetryMaxInitIfNeeded());
}

// May be called repeatedly; Init and OnMaxReady both do so. The flag, or a start made elsewhere,
// ends later calls early, while a missing game key leaves the flag false, so that the next call
// tries again.
void DravenorSdkManagerBase::InitializeGameAnalyticsIfNeeded() {
  const auto start = [this](GameAnalytics& analytics) {
    _gameAnalyticsInitialized = _gameAnalyticsInitialized || analytics.WasStarted();
    if (_gameAnalyticsInitialized) return;
    if (!SDKSettings::Instance().GameAnalyticsEnabled()) {
      return SDKLogs::ShowWarning(
          "SDK~GameAnalytics not initialized. GA game key is missing in SDKSettings.");
    }
    analytics.Start();
    analytics.WatchMediatedImpressions();
    _gameAnalyticsInitialized = true;
    SDKLogs::ShowMessage("SDK~GameAnalytics Initialized");
  };
  TryService<GameAnalytics>("[SDK] GameAnalytics init error (non-fatal): ", start, kError);
}

// Checks once a frame for up to 20 seconds, then tries a second time and no more. Unscaled time is
// used because InternetChecker can set the time scale to 0, which would keep a scaled limit from
// running out. The listener from Init is still in place for the second try.
Routine DravenorSdkManagerBase::RetryMaxInitIfNeeded() {
  const double began = Time::Unscaled();
  while (!Service<MaxAds>().IsInitialized() && Time::Unscaled() - began < kMaxInitTimeoutSeconds)
    co_await NextFrame();
  if (Service<MaxAds>().IsInitialized()) {
    Log::Info("[SDK] MAX confirmed initialized after {:.1f}s", Time::Unscaled() - began);
    co_return;
  }
  Log::Warning("[SDK] MAX not initialized after {}s — retrying InitializeSdk()...", kMaxInitTimeoutSeconds);
  const auto retry = [](MaxAds& max) {
    max.SetUserConsent(true);
    max.SetDoNotSell(false);
    max.Initialize();
    Log::Info("[SDK] MAX InitializeSdk() retry called");
  };
  TryService<MaxAds>("[SDK] MAX retry FAILED: ", retry, kError);
}

void DravenorSdkManagerBase::OnMaxReady(const std::string& countryCode) {
  auto& max = Service<MaxAds>();
  // A blank code from the event, even one of spaces only, is replaced by the one the service
  // reports. For a blocked country the return comes before the analytics handler exists and before
  // ads are requested.
  if (UniversalAnalyticsManager::ShouldQuitForBlockedCountry(Trim(countryCode).empty() ? max.CountryCode()
                                                                                       : countryCode))
    return;
  Log::Info("[SDK] OnSdkInitializedEvent fired");
  TryService<Facebook>("[SDK] Facebook tracking init error (non-fatal): ",
                       std::mem_fn(&Facebook::EnableAdvertiserTracking), kError);
  TryService<Firebase>(
      "[SDK] Firebase analytics error (non-fatal): ", std::mem_fn(&Firebase::EnableCollection), kError);
  SetUpMediationDiagnostics(max);
  max.SetUserConsent(true);

  // A reference to the shared settings, not a copy: clearing the app-open id below lasts for the
  // rest of the run, and is done before RequestAds starts.
  IDs& ids = SDKSettings::Instance().gameIds;
  CreateSDKObject(_analyticsHandler);
  // A second chance for the case that the start in Init did not succeed.
  InitializeGameAnalyticsIfNeeded();
  _analyticsHandler->Init(ids.AdjustAppID);
  if (AdTuning::Can_Show_App_Open_Ads.Get() == 0) ids.AdMobAppOpenAdID.clear();
  Log::Info("[SDK] Starting RequestAds coroutine");
  StartRoutine(RequestAds());
}

bool DravenorSdkManagerBase::InternetAvailable() {
  return !SDKSettings::Instance().internetRequired || InternetChecker::InternetAvailable();
}

// For example, the action "jump" is sent as "SDK_In_Game_Action_jump".
void DravenorSdkManagerBase::InGameActionEvent(const std::string& action) {
  FirebaseEvents::SendEvent("SDK_In_Game_Action_" + action);
}

// Changes the shared settings in memory and writes no file. Only the three AdMob ids are replaced;
// InterstitialAdID and RewardedVideoAdID keep their values.
void DravenorSdkManagerBase::OverrideGameIdsForDevelopment() {
  IDs& ids = SDKSettings::Instance().gameIds;
  ids.AdMobAppOpenAdID = "test-app-open";
  ids.AdMobInterstitialAdID = "test-interstitial";
  ids.AdMobRewardedVideoAdID = "test-rewarded";
  Log::Error(
      "Its development build, overriding Development Game IDs. Make sure you turn off development build and "
      "reload sdk");
}

void DravenorSdkManagerBase::ShowPrivacyPolicy() {
  SDKLogs::ShowMessage("Showing privacy options form.");
  auto& max = Service<MaxAds>();
  if (max.IsInGdprRegion()) {
    return max.ShowConsentForm([](const std::string& error) {
      // The form reports success as an empty error text.
      error.empty() ? SDKLogs::ShowMessage("Google CMP Shown!") : SDKLogs::ShowError("{}", error);
    });
  }
  // The dialog is made on first use and kept, so later calls only open it again.
  if (!_privacyPolicy)
    _privacyPolicy = MakeFromResource(Owner(), PrivacyPolicy::kResourceName).Get<PrivacyPolicy>();
  _privacyPolicy->OpenDialog();
}

void DravenorSdkManagerBase::ShowRateUs() {
  // Made once, under the scene root rather than under this manager's owner.
  if (!_reviewManager) _reviewManager = Scenes::Root().AddChild("SDK~Store Review").Add<StoreReview>();
  _reviewManager->RequestReview();
}

void DravenorSdkManagerBase::ShowMaxDebugger() const { Service<MaxAds>().ShowDebugger(); }

bool DravenorSdkManagerBase::IsAnalyticsReady() const {
  return _analyticsHandler && _analyticsHandler->IsAnalyticsReady();
}

// Not part of Init: a caller has to ask for it, and with the setting off no module is made.
void DravenorSdkManagerBase::InitRemoteConfig() {
  if (SDKSettings::Instance().remoteConfigEnabled) CreateSDKObject(_remoteConfig).Init();
}

// The handler's existence stands for analytics having been set up. An event sent before OnMaxReady
// has made it is dropped, not queued; the fail and complete events follow the same rule.
void DravenorSdkManagerBase::GameStartAnalytics(int level, const std::string& mode) const {
  if (_analyticsHandler) AnalyticsHandler::GameStartAnalytics(level, mode);
}

void DravenorSdkManagerBase::GameFailAnalytics(int level, const std::string& mode) const {
  if (_analyticsHandler) AnalyticsHandler::GameFailAnalytics(level, mode);
}

void DravenorSdkManagerBase::GameCompleteAnalytics(int level, const std::string& mode) const {
  if (_analyticsHandler) AnalyticsHandler::GameCompleteAnalytics(level, mode);
}

// Reading also counts and stores the time up to now, through GameTime. Before Init has made that
// module the answer is 0.
double DravenorSdkManagerBase::GetPlayTimeSeconds() const {
  return _gameTime ? _gameTime->GetPlayTimeSeconds() : 0;
}

Routine DravenorSdkManagerBase::LoadScene() {
  co_await Seconds(1);
  // Scenes are numbered from 0, so 1 is the second. Activation is switched off right after the
  // load begins, before the routine can yield again.
  _async = Scenes::LoadAsync(1);
  _async->allowActivation = false;
}

// Fills the bar from its present value to 1 in 0.2 seconds, whatever the real state of the load,
// and then lets the scene in. If LoadScene has not yet begun the load, LoadCallback still runs but
// there is no scene to release.
void DravenorSdkManagerBase::ActivateScene2() {
  constexpr float kFillSeconds = 0.2f;
  Tween()
      .Value(loadProgress, 1, kFillSeconds, [this](float progress) { loadProgress = progress; })
      .Ease(Easing::InOutSine)
      .Then([this] {
        LoadCallback();
        if (_async) _async->allowActivation = true;
      });
}

}  // namespace pelvaro
