/*
 * Starts the analytics services and fans paid ad impressions and level events out to them. Init
 * calls ByteBrew first, then Firebase, then Adjust; Firebase answers its dependency check through
 * a callback, and that callback raises the ready flag and starts remote config. Both impression
 * overloads split their work the same way: the Adjust part runs once Adjust has answered a query,
 * and the other trackers are called directly. Level events go to GameAnalytics, and a start or a
 * completion also stores the level in the SDK preferences.
 */
#include "game/analytics/AnalyticsHandler.h"

#include "game/analytics/FirebaseEvents.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/analytics/tuning/ByteBrewAnalytics.h"
#include "game/analytics/ziruva/ZiruvaTracker.h"
#include "game/sdk/DravenorSdkManagerBase.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKPrefsHandler.h"
#include "game/sdk/SDKSettings.h"
#include "game/sdk/TryService.h"
#include "platform/services/Adjust.h"
#include "platform/services/Firebase.h"

namespace pelvaro {

using namespace engine;

namespace {

using Hub = UniversalAnalyticsManager;

void AdjustInit(const std::string& appToken) {
  if (!SDKSettings::Instance().AdjustEnabled()) return SDKLogs::ShowMessage("Adjust Token is Null");
  TryService<Adjust>(
      "[SDK] Adjust start error (non-fatal): ",
      [&](Adjust& adjust) {
        adjust.Start(appToken);
        SDKLogs::ShowMessage("Adjust Initialized with SKAN enabled!");
      },
      Log::Level::Error);
}

// The answer's value is ignored; what matters is that Adjust has replied at all. The inner lambda
// holds its own copy of `then`, because the reply may come after this function has returned.
void WhenAdjustAnswers(const std::function<void()>& then) {
  TryService<Adjust>("Adjust query failed: ",
                     [&](Adjust& adjust) { adjust.AskIsEnabled([then](bool) { then(); }); });
}

void TrackAdRevenue(const AttributedRevenue& revenue) {
  TryService<Adjust>("Adjust ad revenue failed: ", [&](Adjust& adjust) { adjust.TrackAdRevenue(revenue); });
}

// Interstitial and reward impressions give true and a banner gives false; the tracker receives
// this next to the revenue.
bool CountsAsShown(ByteBrewAdTypes type) { return type != ByteBrewAdTypes::Banner; }

// Level 7 with an empty mode is sent as "Levels" and "Level_7".
void SendProgression(GaProgression status, int level, const std::string& mode) {
  TryService<GameAnalytics>("GameAnalytics progression failed: ", [&](GameAnalytics& analytics) {
    analytics.ProgressionEvent(status, mode.empty() ? "Levels" : mode, fmt::format("Level_{}", level));
  });
}

}  // namespace

void AnalyticsHandler::Init(const std::string& adjustAppToken) {
  ByteBrewAnalytics::OnAnalyticsReady();
  FirebaseInit();
  AdjustInit(adjustAppToken);
}

void AnalyticsHandler::FirebaseInit() {
  SDKLogs::ShowMessage("Initializing Firebase!");
  // The callback writes through `this`, so the component has to be alive when the dependency check
  // answers. An empty problem text means success; on any other text the flag stays down and remote
  // config is not started from here.
  const auto checked = [this](const std::string& problem) {
    if (!problem.empty())
      return SDKLogs::ShowError("Could not resolve all Firebase dependencies: {}", problem);
    // Raised before remote config starts, so whatever that sets off already finds Firebase marked
    // as ready.
    _isAnalyticsReady = true;
    FirebaseEvents::FollowDebugBuild();
    SDKLogs::ShowMessage("Firebase Initialized");
    DravenorSdkManagerBase::Instance()->InitRemoteConfig();
  };
  TryService<Firebase>(
      "[SDK] Firebase start error (non-fatal): ",
      [&](Firebase& firebase) { firebase.CheckDependencies(checked); }, Log::Level::Error);
}

void AnalyticsHandler::RevenuePaidEvent(const AdInfo& impression, ByteBrewAdTypes type) {
  // The impression is captured by copy, since the reference may no longer be valid when Adjust
  // answers.
  WhenAdjustAnswers([ad = impression] {
    Log::Info("ADJUST ADREVENUE {}", ad.revenue);
    TrackAdRevenue(
        {Hub::kMaxRevenueSource, ad.revenue, Hub::kDefaultCurrency, ad.network, ad.unit, ad.placement});
    Hub::LogAdjustAdRevenueCount({ad.revenue, Hub::kDefaultCurrency, "AppLovin", ad.network, ad.unit,
                                  ad.format, ad.placement, Hub::kMaxRevenueSource});
  });
  ByteBrewAnalytics::OnAdRevenuePaidMax(impression, type);
  FirebaseEvents::RevenuePaidEvent(impression);
  ZiruvaTracker::RegisterImpression(impression.revenue, CountsAsShown(type));
}

void AnalyticsHandler::RevenuePaidEvent(const AdInfo& impression, const std::string& format,
                                        ByteBrewAdTypes type) {
  WhenAdjustAnswers([ad = impression, format] {
    TrackAdRevenue({Hub::kAdMobRevenueSource, ad.revenue, ad.currency});
    SDKLogs::ShowMessage("Revenue Paid passed to Adjust {}", ad.revenue);
    // Without an adapter name AdMob itself is given as the ad source. The format fills both the
    // format and the placement field, which sit next to each other in this positional list.
    Hub::LogAdjustAdRevenueCount({ad.revenue, ad.currency, "AdMob", ad.adapter.empty() ? "AdMob" : ad.adapter,
                                  ad.unit, format, format, Hub::kAdMobRevenueSource});
  });
  ByteBrewAnalytics::OnAdRevenuePaidAdmob(type, impression.unit, impression.revenue);
  FirebaseEvents::RevenuePaidEvent(impression, format);
  ZiruvaTracker::RegisterImpression(impression.revenue, CountsAsShown(type));
}

void AnalyticsHandler::GameStartAnalytics(int level, const std::string& mode) {
  SendProgression(GaProgression::Start, level, mode);
  SDKPrefsHandler::SDKLevel.Set(level);
  SDKLogs::ShowMessage("SDK~Level {}", level);
}

// Unlike a start or a completion, a fail leaves the stored SDK level as it was.
void AnalyticsHandler::GameFailAnalytics(int level, const std::string& mode) {
  SendProgression(GaProgression::Fail, level, mode);
}

void AnalyticsHandler::GameCompleteAnalytics(int level, const std::string& mode) {
  SendProgression(GaProgression::Complete, level, mode);
  SDKPrefsHandler::SDKLevel.Set(level);
}

}  // namespace pelvaro
