#pragma once

#include "game/core/SharedKeys.h"
#include "game/offers/limited/LimitedOffer.h"

namespace pelvaro {

/// The second offer, whose window opens when the first is taken or over: for seven days a refund on every
/// upgrade, and bulldozers of a special look.
class SecondLimitedOfferManager : public LimitedOffer {
 public:
  /// It has been taken.
  static constexpr const engine::StoredInt& IsSecLimitedOfferActive = keys::IsSecLimitedOfferActive;
  /// Its seven days are over.
  static constexpr const engine::StoredInt& IsSecLimitedOfferActived = keys::IsSecLimitedOfferActived;
  /// Its window ran out, or its seven days did.
  static constexpr engine::StoredInt IsSecLimitedOfferExpire{"IsSecLimitedOfferExpire", 0};

  void GetLimitedOffer() override;
  /// Opens the window, if its turn has come and not passed.
  void SecLimitedOfferTimeStart();

 private:
  void OnStart() override;
  void OnWindowRanOut() override { IsSecLimitedOfferExpire.Set(1); }
  void OnRunEnded() override;
  void SetBenefits(bool on) override;
};

}  // namespace pelvaro
