/*
 * Sends attribution events to the local backend once the service has started. The flag is set by
 * the backend's start callback, not by Start itself, and events or revenue tracked before then are
 * dropped rather than kept for later.
 */
#include "platform/local/analytics/LocalAdjust.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

constexpr const char* kService = "adjust";

}  // namespace

void LocalAdjust::Start(const std::string& /*appToken*/) {
  LocalBackend::Current().Start(kService, [this] { _started = true; });
}

void LocalAdjust::AskIsEnabled(std::function<void(bool enabled)> done) {
  // The flag is read when the delayed callback runs, so a start that completes in between is
  // reported as enabled.
  LocalBackend::Current().Later(0, [this, done] { done(_started); });
}

void LocalAdjust::TrackEvent(const std::string& token, const EventParams& params) {
  if (_started) LocalBackend::Current().Send(kService, token, params);
}

void LocalAdjust::TrackAdRevenue(const AttributedRevenue& revenue) {
  if (!_started) return;
  LocalBackend::Current().Send(kService, "ad_revenue",
                               {{"source", revenue.source},
                                {"revenue", revenue.amount},
                                {"currency", revenue.currency},
                                {"network", revenue.network},
                                {"unit", revenue.unit},
                                {"placement", revenue.placement}});
}

}  // namespace pelvaro
