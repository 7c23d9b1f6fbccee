#pragma once

#include "engine/storage/Stored.h"

/// Stored flags and counters that one feature writes and others read.
namespace pelvaro::keys {

inline constexpr engine::StoredInt IsIntroCompleted{"IsIntroCompleted", 0};
inline constexpr engine::StoredInt IsTutorialCompleted{"IsTutorialCompleted", 0};
inline constexpr engine::StoredInt IsDailyRewardAvailable{"IsDailyRewardAvailable", 0};
inline constexpr engine::StoredInt PrestigeSet{"PrestigeSet", 0};
inline constexpr engine::StoredInt IsVipSubscription{"IsVipSubscription", 0};
inline constexpr engine::StoredInt IsLimitedOfferActived{"IsLimitedOfferActived", 0};
inline constexpr engine::StoredInt IsSecLimitedOfferActive{"IsSecLimitedOfferActive", 0};
inline constexpr engine::StoredInt IsSecLimitedOfferActived{"IsSecLimitedOfferActived", 0};

/// The second limited offer has been taken and has not run out.
inline bool IsSecondOfferInForce() {
  return IsSecLimitedOfferActive.IsOn() && IsSecLimitedOfferActived.Get() == 0;
}

}  // namespace pelvaro::keys
