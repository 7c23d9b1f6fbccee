/*
 * Fills the labels of the seven-day run and keeps the daily golden layers coming.
 */
#include "game/offers/limited/OfferTimers.h"

#include "game/world/layers/LayerManager.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr int kGoldenLayersEachDay = 5;

}  // namespace

void OfferRun::OnCreate() {
  sevenDayTimer->SetText(Caption([this] { return FormatHoursMinutesSeconds(Remaining()); }));
  days->SetText(
      Caption([this] { return fmt::format("{} {}, ", SplitSeconds(Remaining()).days, Tr("Days")); }));
}

GoldenLayerAfter24::GoldenLayerAfter24()
    : OfferCountdown("_goldenTree24HoursTime", "_goldenTreeHoursTime", kDaySeconds) {
  // The countdown restarts itself: its end calls the initializer, which begins another day and
  // pays the layers again, until Stop is called.
  ended.Subscribe(*this, &GoldenLayerAfter24::GoldenLayerTimerInitializer);
}

void GoldenLayerAfter24::GoldenLayerTimerInitializer() {
  Begin();
  LayerManager::Instance()->SetGoldenLayersLimitedOffer(kGoldenLayersEachDay);
}

}  // namespace pelvaro
