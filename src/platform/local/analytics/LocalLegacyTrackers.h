#pragma once

#include "platform/local/LocalBackend.h"
#include "platform/services/AppMetrica.h"
#include "platform/services/RevenueTracker.h"

namespace pelvaro {

/// The two services that only the legacy ad layer reports to.
class LocalLegacyTrackers : public AppMetrica, public RevenueTracker {
 public:
  void ReportEvent(const std::string& name, const EventParams& params) override {
    LocalBackend::Current().Record("appmetrica", name, params);
  }
  void Track(const AdInfo& impression) override {
    LocalBackend::Current().Record(
        "mintegral", "revenue",
        {{"unit", impression.unit}, {"revenue", impression.revenue}, {"user", "local-player"}});
  }
};

}  // namespace pelvaro
