/*
 * Runs the launch sequence that gets ad tuning from ByteBrew and falls back to built-in values.
 * OnCreate puts tier 1 timings in place, then OnStart starts two independent routines:
 * FollowCountry waits for the MAX country, and Initialise, when online, starts ByteBrew and
 * fetches its values. Both end in a refresh whose callback runs ApplyRemoteValues, so the values
 * may be applied more than once in a launch. The routines share _isDataRetrieved, which ends the
 * wait for remote values, and _dataLoaded, which tells the rest of the game that values are in
 * place.
 */
#include "game/analytics/tuning/ByteBrewAnalytics.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/text/Parse.h"
#include "game/analytics/tuning/RemoteTuning.h"
#include "game/analytics/ziruva/ZiruvaCountryTier.h"
#include "game/core/Preferences.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/TryService.h"
#include "game/sdk/device/ByteBrewPushNotificationManager.h"
#include "game/sdk/device/NotificationPermissionScript.h"
#include "platform/device/Device.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kInitializationTimeout = 20;
constexpr double kUpdateTimeout = 20;
constexpr double kMaxCountryRetryDelaySeconds = 1;

bool IsByteBrewReady() { return Service<ByteBrew>().IsReady(); }

// Readiness is not reported here. Callers poll IsByteBrewReady afterwards.
void StartByteBrew() {
  TryService<ByteBrew>("ByteBrew initialize failed: ", [](ByteBrew& byteBrew) { byteBrew.Start(); });
}

void RefreshRemoteValues(const std::function<void()>& updated) {
  TryService<ByteBrew>("ByteBrew refresh failed: ",
                       [&](ByteBrew& byteBrew) { byteBrew.RefreshRemoteValues(updated); });
}

// An empty result means that the country is not known yet, whether MAX is not initialized, the
// lookup failed or the code was blank. FollowCountry takes it as the sign to try again.
std::string TryGetMaxCountryCode() {
  std::string code;
  TryService<MaxAds>("[Ziruva] MAX country lookup failed; retrying. ", [&](MaxAds& max) {
    if (max.IsInitialized()) code = ToCountryCode(Trim(max.CountryCode()));
  });
  return code;
}

// Starts ByteBrew itself because on the offline path Initialise never runs. The wait has no time
// limit.
Routine RequestPush() {
  if (!IsByteBrewReady()) StartByteBrew();
  co_await Until(IsByteBrewReady);
  ByteBrewPushNotificationManager::GetOrCreateInstance().RequestPushNotification();
}

void ResolveEffectiveValues(const std::string& source) {
  AdTuning::ResolveEffectiveAutoAdValues(source);
  AdTuning::ResolveEffectivePanelCloseInterstitial(source);
}

}  // namespace

int ByteBrewAnalytics::Session_count() { return Preferences::Instance().session_count; }

// Also called from OnPause when the game resumes, so the reporter gets these calls repeatedly in
// one run.
void ByteBrewAnalytics::OnAnalyticsReady() {
  if (!Instance()) return;
  Instance()->_reporter.TrackSessionStart();
  Instance()->_reporter.TryTrackInstall();
}

void ByteBrewAnalytics::OnCreate() {
  if (!ClaimInstance()) return;
  ZiruvaCountryTier::BeginMaxCountryResolution();
  // Gives the ads usable timings while the country is pending. These writes are flushed later, in
  // OnStart.
  ApplyUnresolvedTierOneValues("startup");
  Scenes::KeepAcrossScenes(Owner());
}

void ByteBrewAnalytics::OnStart() {
  // Started ahead of the online check, so the country is followed on the failover path too.
  StartRoutine(FollowCountry());
  Log::Info("Byte brew this is user session count {}", Session_count());
  Store::Current().Flush();
  _reporter.TrackSessionStart();
  if (Service<Device>().IsOnline()) {
    StartRoutine(Initialise());
  } else {
    Log::Info("Byte brew Vesko Network Failed");
    ApplyFailOverValues();
  }
}

void ByteBrewAnalytics::OnPause(bool paused) {
  if (paused) return _reporter.TrackSessionEnd();
  OnAnalyticsReady();
}

// The limits add up: up to 20 seconds here and up to 20 more in FetchConfiguration, so failover
// can come about 40 seconds after the start.
Routine ByteBrewAnalytics::Initialise() {
  StartByteBrew();
  const double deadline = Time::Scaled() + kInitializationTimeout;
  while (!IsByteBrewReady() && Time::Scaled() < deadline) co_await NextFrame();
  if (!IsByteBrewReady()) {
    Log::Warning("ByteBrew initialization timed out. Applying alternate logic");
    ApplyFailOverValues();
    co_return;
  }
  Log::Info("ByteBrew initialized successfully.");
  _reporter.TryTrackInstall();
  co_await FetchConfiguration();
}

Routine ByteBrewAnalytics::FetchConfiguration() {
  // Cleared before the request, because a callback that ran at once would otherwise have its
  // result wiped and the wait would run to its limit.
  _isDataRetrieved = false;
  RefreshRemoteValues([this] {
    Log::Info("ByteBrew RemoteConfigs Updated");
    ApplyRemoteValues("remote");
  });
  AskForPushAfterFirstLaunch("Vesko ByteBrew push notification requested (session > 1).");

  // Giving up does not cancel the request. A callback that arrives later still applies the remote
  // values over the failover ones.
  const double began = Time::Scaled();
  while (!_isDataRetrieved && Time::Scaled() - began < kUpdateTimeout) co_await NextFrame();
  Log::Info("ByteBrew Data time lapsed  {:.2f}", Time::Scaled() - began);
  _dataLoaded = true;
  if (_isDataRetrieved) {
    Log::Warning("ByteBrew Data retrieved successfully. No need to apply failover.");
  } else {
    Log::Warning("ByteBrew Data retrieval timed out. Applying alternate logic.");
    ApplyFailOverValues();
  }
}

Routine ByteBrewAnalytics::FollowCountry() {
  std::string code;
  while ((code = TryGetMaxCountryCode()).empty()) co_await RealSeconds(kMaxCountryRetryDelaySeconds);
  ZiruvaCountryTier::SetCountryFromMax(code);
  while (!IsByteBrewReady()) co_await RealSeconds(kMaxCountryRetryDelaySeconds);

  Log::Info("[Ziruva] MAX resolved country '{}'. Refreshing ByteBrew ads_data and tiers.", code);
  // The code is captured by value, since the routine and its local variable may be gone when the
  // callback runs.
  RefreshRemoteValues([this, code] {
    ZiruvaCountryTier::SetCountryFromMax(code);
    ApplyRemoteValues("max-country-refresh");
    _dataLoaded = true;
  });
}

// The per-tier values must be stored before ResolveEffectiveValues copies one tier of them. The
// economy data is logged only until _dataLoaded is set, which is left to the callers.
void ByteBrewAnalytics::ApplyRemoteValues(const std::string& source) {
  const RemoteTuning remote(Service<ByteBrew>());
  remote.GetAllData();
  if (!_dataLoaded) remote.LogEconomyData();
  remote.GetTiersData();
  ResolveEffectiveValues(source);
  _isDataRetrieved = true;
}

void ByteBrewAnalytics::ApplyFailOverValues() {
  AskForPushAfterFirstLaunch("Vesko Bytebrew push notification called in second session.");
  Log::Error("Vesko ByteBrew Failed To Fetch Data Applying Fail Over Values");
  // Default-built records carry the built-in values, and they overwrite remote ones stored by an
  // earlier launch. Applying the tier lists also makes ZiruvaTierCountries(1) non-null, which the
  // log message below relies on.
  ApplyAdsData({});
  ApplyZiruvaTierCountries({});
  ResolveEffectiveValues("failover");
  SDKLogs::ShowMessage("Vesko ByteBrew Tiers Failover Values are => T1 Countries: {}",
                       ZiruvaTierCountries(1)->size());
  LogZiruvaConfigSummary("failover");
  Log::Info("ByteBrew applying failover values ads data:AdsData");
  Log::Info("ByteBrew applying failover values economy data:EconomyData");
  _dataLoaded = true;
}

void ByteBrewAnalytics::AskForPushAfterFirstLaunch(const char* logLine) {
  if (Session_count() <= 1) return;
  NotificationPermissionScript::AskPermission();
  StartRoutine(RequestPush());
  Log::Info("{}", logLine);
}

}  // namespace pelvaro
