/*
 * Feeds each impression into two stored windows and closes a window once it reaches its threshold.
 * The count window sends a revenue event and, when that went out, also a count event through the
 * host. The revenue window is measured against the threshold of the player's current tier.
 */
#include "game/analytics/ziruva/ZiruvaTracker.h"

#include <cmath>

#include "game/analytics/ziruva/Ziruva.h"
#include "game/analytics/ziruva/ZiruvaCountryTier.h"
#include "game/analytics/ziruva/ZiruvaWindow.h"
#include "game/sdk/SDKLogs.h"

namespace pelvaro {
namespace {

/// The attribution account knows the count event by this name, whatever the threshold is.
constexpr const char* kAdjustEventName = "ads_impression_10";

void LogCountEvent(IZiruvaHost& host) {
  try {
    host.SendCountEvent(kAdjustEventName);
  } catch (const std::exception& error) {
    host.LogWarning(fmt::format("[Ziruva] Count event mirror failed: {}", error.what()));
  }
}

}  // namespace

void ZiruvaTracker::RegisterImpression(double revenue, bool countsAsShown) {
  if (!Ziruva::HasHost()) return;
  IZiruvaHost& host = Ziruva::Host();
  if (!std::isfinite(revenue) || revenue < 0) revenue = 0;

  const ZiruvaWindow byCount("AdCount");
  const int countThreshold = host.CountThreshold();
  // An ad that does not count as shown still adds its revenue here, so the event's value covers
  // it.
  byCount.Add(countsAsShown ? 1 : 0, revenue);
  // With a threshold of 10, the tenth counted ad tries to send ads_impression_10. If that fails
  // the count stays, and the next impression tries again, since the test is >=.
  if (byCount.Count() >= countThreshold && byCount.Close(fmt::format("ads_impression_{}", countThreshold)))
    LogCountEvent(host);

  const ZiruvaWindow byRevenue("AdRevenue");
  const int tier = ZiruvaCountryTier::Current();
  const float revenueThreshold = host.RevenueThreshold(tier);
  byRevenue.Add(1, revenue);
  // Compared as floats, or an amount of exactly 0.20 would fall short of the threshold 0.20.
  if (static_cast<float>(byRevenue.Revenue()) >= revenueThreshold)
    byRevenue.Close(fmt::format("ad_revenue_T{}", tier));
  engine::Log::Info("tobrik taichi revenue: {} | revenue: {}", revenue, byRevenue.Revenue());

  // The windows are read after any close, so one that was just sent shows 0.
  host.LogInfo(
      fmt::format("[Ziruva] {} -> T{} | ad=${:.4f} (counted={}) | count {}/{} | revenue ${:.4f}/${:.4f}",
                  ZiruvaCountryTier::CurrentCountry(), tier, revenue, TrueOrFalse(countsAsShown),
                  byCount.Count(), countThreshold, byRevenue.Revenue(), revenueThreshold));
}

}  // namespace pelvaro
