#pragma once

#include "platform/services/Adjust.h"

namespace pelvaro {

/// Journals each event under its token. The app token is never written down.
class LocalAdjust : public Adjust {
 public:
  void Start(const std::string& appToken) override;
  void AskIsEnabled(std::function<void(bool enabled)> done) override;
  void TrackEvent(const std::string& token, const EventParams& params) override;
  void TrackAdRevenue(const AttributedRevenue& revenue) override;

 private:
  bool _started = false;
};

}  // namespace pelvaro
