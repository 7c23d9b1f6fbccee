/*
 * Sends the revenue and the show counts of the legacy ad layer to the analytics services. A paid
 * impression goes out at once under several event names; the MAX path also reaches Facebook and
 * the revenue tracker, while the AdMob path uses Firebase alone. The two counters work on totals
 * kept in Preferences: each raises its total first, then looks the new value up in its milestone
 * table. Nothing is remembered here between calls.
 */
#include "game/ads/legacy/LegacyAdReports.h"

#include "engine/scene/Time.h"
#include "engine/text/Dates.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/core/Preferences.h"
#include "game/sdk/TryService.h"
#include "platform/services/CrashLog.h"
#include "platform/services/Facebook.h"
#include "platform/services/RevenueTracker.h"

namespace pelvaro::legacy_reports {

using namespace engine;

namespace {

// Compared with revenue times 1000, that is, with the earnings of a thousand such impressions.
constexpr double kLeastEcpmForFacebook = 0.001;
constexpr double kHour = 3600;

// Pairs an exact count with the event to send when the total reaches it.
struct Milestone {
  int count;
  void (*report)();
};

// A count may appear twice: the first interstitial sends both entries for 1, in table order.
constexpr Milestone kInterstitialMilestones[] = {
    {1, AnalyticEvents::LogInterstitial_first_Event}, {1, AnalyticEvents::Log_Fs_Rv_Event},
    {5, AnalyticEvents::LogInterstitial_5th_Event},   {10, AnalyticEvents::LogInterstitial_10th_Event},
    {12, AnalyticEvents::LogInterstitial_12th_Event}, {15, AnalyticEvents::LogInterstitial_15th_Event},
    {20, AnalyticEvents::LogInterstitial_20thEvent}};

// Log_Fs_Rv_Event stands in both tables, so the first interstitial and the first rewarded ad each
// send it.
constexpr Milestone kRewardedMilestones[] = {
    {1, AnalyticEvents::LogRewarded_first_Event}, {1, AnalyticEvents::Log_Fs_Rv_Event},
    {5, AnalyticEvents::LogRewarded_5th_Event},   {10, AnalyticEvents::LogRewarded_10th_Event},
    {12, AnalyticEvents::LogRewarded_12th_Event}, {15, AnalyticEvents::LogRewarded_15th_Event},
    {20, AnalyticEvents::LogRewarded_20thEvent},  {30, AnalyticEvents::LogRewarded_30thEvent}};

// Matches by equality, so a milestone goes out only at its own count: 5 sends its event, 6 sends
// nothing. This relies on totals that rise by one; a total that jumped from 4 to 6 would skip the
// event for 5.
void Report(std::span<const Milestone> milestones, int count) {
  for (const Milestone& milestone : milestones) {
    if (milestone.count == count) milestone.report();
  }
}

// Describes an impression as a sale of its ad unit, with the revenue as both price and value. Both
// revenue paths build on it, so a change here alters purchase_hybrid for MAX and AdMob alike.
EventParams PurchaseOf(const AdInfo& impression) {
  return {{"item_id", impression.unit},
          {"currency", impression.currency},
          {"price", impression.revenue},
          {"value", impression.revenue},
          {"success", "true"}};
}

void ReportToFacebook(const AdInfo& impression) {
  // Drops impressions that earn next to nothing: revenue of 0.0000005 gives 0.0005 per thousand
  // and is skipped, while 0.00001 gives 0.01 and is sent.
  if (!AnalyticEvents::IsFbInitialized() || impression.revenue * 1000 <= kLeastEcpmForFacebook) return;
  TryService<Facebook>("Facebook event failed: ", [&](Facebook& facebook) {
    facebook.LogEvent("ad_impression", {{"value", impression.revenue}});
    facebook.LogEvent("fb_mobile_purchase", {{"value", impression.revenue},
                                             {"fb_num_items", 1},
                                             {"fb_content_type", impression.format},
                                             {"fb_content_id", impression.unit},
                                             {"fb_currency", "USD"},
                                             {"fb_success", "true"}});
  });
}

}  // namespace

void MaxRevenuePaid(const AdInfo& impression) {
  const EventParams details{{"ad_platform", "AppLovin"},       {"ad_source", impression.network},
                            {"ad_unit_name", impression.unit}, {"ad_format", impression.format},
                            {"value", impression.revenue},     {"currency", "USD"}};
  // The same details go out under a name for MAX alone and under the name that the AdMob path uses
  // too.
  FirebaseEvents::SendEvent("ad_impression_max", details);
  FirebaseEvents::SendEvent("ad_impression", details);

  EventParams purchase = PurchaseOf(impression);
  // Added to this copy only; the AdMob path sends purchase_hybrid without an item name.
  purchase.push_back({"item_name", impression.format});
  FirebaseEvents::SendEvent("purchase_hybrid", purchase);
  ReportToFacebook(impression);

  const auto networkIs = [&](const char* name) { return impression.network.find(name) != std::string::npos; };
  if (!networkIs("Google bidding") || !networkIs("AdMob"))
    FirebaseEvents::SendEvent("ad_impression_excluded", details);
  TryService<RevenueTracker>("Revenue tracking failed: ",
                             [&](RevenueTracker& tracker) { tracker.Track(impression); });
}

void OnAdRevenuePaidEventAdmob(const AdInfo& impression) {
  for (const char* event : {"ad_impression_admob", "ad_impression"}) {
    FirebaseEvents::SendEvent(event, {{"value", impression.revenue}, {"currency", impression.currency}});
  }
  FirebaseEvents::SendEvent("purchase_hybrid", PurchaseOf(impression));
}

void Log_Ecpm_Events(const std::string& name) {
  if (AnalyticEvents::IsFbInitialized()) FirebaseEvents::SendEvent(name);
}

void CountInterstitial() {
  Preferences& tunables = Preferences::Instance();
  AnalyticEvents::LogAd_interstitial_shownEvent();
  // Must come before the log and the lookup, which read the raised total back from the
  // preferences.
  tunables.SetInterstitial_count(tunables.interstitial_count + 1);
  Log::Info("Interstitial_count   {}", tunables.interstitial_count);
  Report(kInterstitialMilestones, tunables.interstitial_count);
}

void CountRewarded() {
  Preferences& tunables = Preferences::Instance();
  const int count = tunables.rewarded_count + 1;
  tunables.SetRewarded_count(count);
  tunables.Save();
  Log::Info("Rewarded_count   {}", count);
  // Comes before the launch date is read, so a date that cannot be parsed costs only the two
  // time-based events below.
  Report(kRewardedMilestones, count);

  const auto firstLaunch = ParseGeneralDate(tunables.launch_date);
  if (!firstLaunch) {
    return Service<CrashLog>().Log(
        fmt::format("Exception occur at RewardedVideoRewardUser DateTime line 276 \"{}\" is no date",
                    tunables.launch_date));
  }
  // The quotient keeps its fraction: 171000 seconds are 47.5 hours, which does not pass for 48.
  const double hours = SecondsBetween(*firstLaunch, Time::Wall()) / kHour;
  if (hours >= 48 && count == 10) AnalyticEvents::LogRewarded_10th_first_48hEvent();
  if (hours >= 72 && count == 15) AnalyticEvents::LogRewarded_15th_first_72hEvent();
}

}  // namespace pelvaro::legacy_reports
