#pragma once

#include "game/core/SharedKeys.h"
#include "game/offers/limited/LimitedOffer.h"

namespace pelvaro {

/// The first offer: gems at once, and for seven days faster machines and golden layers every day.
class LimitedOfferManager : public LimitedOffer {
 public:
  static constexpr int kGems = 700;
  static constexpr float kSpeedFactor = 1.5f;

  /// It has been taken.
  static constexpr const engine::StoredInt& IsLimitedOfferActived = keys::IsLimitedOfferActived;
  /// Its window ran out, or its seven days did.
  static constexpr engine::StoredInt IsLimitedOfferExpire{"IsLimitedOfferExpire", 0};
  static constexpr engine::StoredInt IsSpeedActive{"IsSpeedActive", 0};

  void GetLimitedOffer() override;

  engine::Ref<LimitedOfferOneDayTimer> limitedOfferOneDay;
  engine::Ref<GoldenLayerAfter24> goldenLayerAfter24;

 private:
  void OnStart() override;
  void OnWindowRanOut() override;
  void OnRunEnded() override;
  void SetBenefits(bool on) override;
};

}  // namespace pelvaro
