#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/offers/limited/OfferCountdown.h"

// The countdowns that run once an offer has been taken. They differ in little but their keys.
namespace pelvaro {

/// The seven days for which a taken offer works, with the labels that show what is left of them.
class OfferRun : public OfferCountdown {
 public:
  OfferRun(const std::string& startKey, const std::string& durationKey)
      : OfferCountdown(startKey, durationKey, 7 * kDaySeconds) {}

  /// True while the run has time left; otherwise it ends now.
  bool RestoreActiveTimer() { return Resume(); }

  engine::Ref<engine::Label> sevenDayTimer;
  engine::Ref<engine::Label> days;

 private:
  void OnCreate() override;
};

struct LimitedOfferSevenDayTimer : OfferRun {
  LimitedOfferSevenDayTimer() : OfferRun("LimitedOfferSevenDayTimePelvaro", "OfferSevenDayTimePelvaro") {}
};

struct SecondLimitedOfferSevenDays : OfferRun {
  SecondLimitedOfferSevenDays()
      : OfferRun("secLimitedOfferSevenDayTimePelvaro", "secOfferSevenDayTimePelvaro") {}
};

/// The day after the first offer was taken. Nothing shows it, and its end changes nothing.
struct LimitedOfferOneDayTimer : OfferCountdown {
  LimitedOfferOneDayTimer() : OfferCountdown("_LimitedOfferOneDayTime", "_OfferOneDayTime", kDaySeconds) {}
};

/// Turns five layers golden each day, for as long as it is not stopped.
class GoldenLayerAfter24 : public OfferCountdown {
 public:
  GoldenLayerAfter24();

  /// Pays the layers and begins a new day.
  void GoldenLayerTimerInitializer();
};

}  // namespace pelvaro
