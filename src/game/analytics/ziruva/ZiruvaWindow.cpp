/*
 * Accumulates a count and a revenue in storage and empties both once their event is sent. Revenue
 * is held as text, parsed on each read and written back after each addition, so totals continue in
 * the next launch.
 */
#include "game/analytics/ziruva/ZiruvaWindow.h"

#include <fmt/format.h>

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/analytics/ziruva/Ziruva.h"

namespace pelvaro {

ZiruvaWindow::ZiruvaWindow(const std::string& name)
    : _count("Ziruva~" + name + "~Count", 0), _revenue("Ziruva~" + name + "~Revenue", "0") {}

// Text that does not parse counts as 0.
double ZiruvaWindow::Revenue() const { return engine::ParseDouble(_revenue.Get()).value_or(0); }

void ZiruvaWindow::Add(int ads, double revenue) const {
  _count.Add(ads);
  _revenue.Set(engine::FormatRoundTrip(Revenue() + revenue));
  engine::Store::Current().Flush();
}

bool ZiruvaWindow::Close(const std::string& eventName) const {
  IZiruvaHost& host = Ziruva::Host();
  try {
    if (!host.IsAnalyticsReady() || !host.SendRevenueEvent(eventName, Revenue())) return false;
  } catch (const std::exception& error) {
    host.LogWarning(fmt::format("[Ziruva] Revenue event failed: {}", error.what()));
    return false;
  }
  // Logged before the reset, because both getters read the stored values.
  host.LogInfo(fmt::format("[Ziruva] Sent {} value={:.4f} USD (window closed at {} ads)", eventName,
                           Revenue(), Count()));
  _count.Set(0);
  _revenue.Set("0");
  engine::Store::Current().Flush();
  return true;
}

}  // namespace pelvaro
