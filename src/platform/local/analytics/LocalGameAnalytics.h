#pragma once

#include "platform/services/GameAnalytics.h"

namespace pelvaro {

/// Journals each design event under its own name. What it is sent before it was started is dropped.
class LocalGameAnalytics : public GameAnalytics {
 public:
  void Start() override;
  bool WasStarted() const override;
  bool IsReady() const override;
  void WatchMediatedImpressions() override;
  void WatchAdMobImpressions(const std::string& unit) override;
  void DesignEvent(const std::string& name) override;
  void AdEvent(const GaAdEvent& event) override;
  void ProgressionEvent(GaProgression status, const std::string& group, const std::string& stage) override;

 private:
  bool _started = false;
  bool _ready = false;
};

}  // namespace pelvaro
