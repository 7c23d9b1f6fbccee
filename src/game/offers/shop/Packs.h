#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/Caption.h"

namespace pelvaro {

/// In the order of `ItemProductIdList`.
enum class Pack {
  RemoveAds,
  HandfulOfGems,
  PackOfGems,
  PileOfGems,
  BucketOfGems,
  TrunkOfGems,
  CartOfGems,
  LimitedOffer,
  VipSubscription,
  SecondLimitedOffer,
  PiggyBank,
  PiggyBankCompleted,
  VipClub,
  VipClubDiscounted,
};

struct PackInfo {
  const char* key;
  const char* analyticsName;
  /// For a pack that is nothing but gems.
  int gems = 0;
};

inline constexpr std::array<PackInfo, 14> ItemProductIdList{{
    {"removeads", "Remove Unwanted Ads"},
    {"handfulofgems", "Handful of Gems", 200},
    {"packofgem", "Pack of Gems", 600},
    {"pileofgems", "Pile of Gems", 1500},
    {"bucketofgems", "Bucket of Gems", 4500},
    {"trunkofgems", "Trunk of Gems", 10000},
    {"cartofgems", "Cart of Gems", 25000},
    {"limitedoffer", "Limited Offer"},
    {"vipsubscriptionpack", "VIP Subscription"},
    {"seclimitedoffer", "Limited Time Offer2"},
    {"piggybankpack", "Piggy Bank Pack"},
    {"piggybankpackcompleted", "Piggy Bank Extended"},
    {"vipclub", "VIP Club"},
    {"vipclubdiscounted", "VIP Club Discounted"},
}};

constexpr const PackInfo& InfoOf(Pack pack) { return ItemProductIdList[static_cast<int>(pack)]; }

struct PackPrice {
  std::string text;
  float amount = 0;
  /// How often a subscription is charged: "week", "month" or "year". Empty for a pack that is paid once.
  std::string period;
};

/// Reads `prices.json` from the config folder; throws an error that names it when it cannot be understood.
void LoadPackPrices();
/// Empty for a pack that the file leaves out.
const PackPrice& PriceOf(Pack pack);
/// The price as the player reads it: for a subscription, with how often it is charged.
engine::Caption PriceCaption(Pack pack);

}  // namespace pelvaro
