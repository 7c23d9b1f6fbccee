/*
 * Maps button values to packs and takes each pack through one sequence: ad flags, grant, save,
 * analytics event. Whether ads are off is derived from the stored ownership flags, at launch and
 * again at each purchase. Shortly after start it also reports the achievements of offers already
 * held and writes the price labels.
 */
#include "game/offers/shop/InAppManager.h"

#include <algorithm>

#include "engine/text/Culture.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/EventManagerScript.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/offers/limited/LimitedOfferManager.h"
#include "game/offers/limited/SecondLimitedOfferManager.h"
#include "game/offers/piggy/PiggyBankManager.h"
#include "game/offers/shop/ShopManager.h"
#include "game/offers/shop/ShopPanel.h"
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/sdk/DravenorSdkManagerBase.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr StoredInt NoAds{"NoAds", 0};
constexpr float kSetEventSeconds = 1;
constexpr float kPricesSeconds = 2;

}  // namespace

void InAppManager::OnCreate() {
  if (ClaimInstance()) StoreAdFreeState();
}

void InAppManager::OnStart() {
  After(kSetEventSeconds, SetEvent);
  After(kPricesSeconds, [this] { UpdateInAppUi(); });
}

void InAppManager::BuyGemPack(int index) {
  constexpr int kFirst = static_cast<int>(Pack::HandfulOfGems),
                kLast = static_cast<int>(Pack::SecondLimitedOffer);
  // Index 0 is HandfulOfGems and the highest one accepted is SecondLimitedOffer, so the order of
  // Pack between these two must match the indices callers pass. Any other index grants nothing,
  // though the vibration still plays.
  if (index >= 0 && index <= kLast - kFirst) ProcessPurchase(static_cast<Pack>(kFirst + index));
  vibrationManager::vibration(5, ImpactFeedback::Medium);
}

void InAppManager::BuyPiggyBank(int value) {
  // Values other than 0 and 1 are ignored.
  if (value == 0 || value == 1) ProcessPurchase(value == 0 ? Pack::PiggyBank : Pack::PiggyBankCompleted);
}

void InAppManager::BuyVipClub(int value) {
  if (value == 0 || value == 1) ProcessPurchase(value == 0 ? Pack::VipClub : Pack::VipClubDiscounted);
}

void InAppManager::BuyRemoveAds() {
  // The VIP club and the subscription set this flag too, so their holders return here as well.
  if (DataManager::RemoveAds.Get() != 0) return;
  GamePlayGui::Instance()->shopManage->HideConformPanel();
  ProcessPurchase(Pack::RemoveAds);
  if (const auto& sdk = DravenorSdkManagerBase::Instance()) sdk->HideBannerAd();
}

void InAppManager::ProcessPurchase(Pack pack) {
  // The flags come before the grant, so code that the grant calls already sees them: once the club
  // flag is set, PiggyBankManager::Level returns 2 and the cap reads 600.
  RegisterAdFreePurchase(pack);
  Grant(pack);
  GameManager::Instance()->SaveData();
  LogIapCustomEvents(InfoOf(pack).analyticsName);
}

void InAppManager::Grant(Pack pack) const {
  GamePlayGui& gui = *GamePlayGui::Instance();
  switch (pack) {
    case Pack::RemoveAds:
      // Only the panel is left to show, as RegisterAdFreePurchase has already set the flags.
      if (shopPanel) shopPanel->ShowRemoveAdsPanel();
      break;
    case Pack::LimitedOffer: gui.limitedOfferManage->GetLimitedOffer(); break;
    case Pack::SecondLimitedOffer: gui.secondLimitedOfferManager->GetLimitedOffer(); break;
    case Pack::VipSubscription: GetVipSubscriptionOffer(); break;
    case Pack::PiggyBank:
    case Pack::PiggyBankCompleted:
      PiggyBankManager::Instance()->GivePiggyGemRewardToUser(pack == Pack::PiggyBankCompleted);
      break;
    case Pack::VipClub:
    case Pack::VipClubDiscounted:
      DataManager::VipClubPurchased();
      gui.HideNewOfferButton();
      gui.HidePopUp();
      break;
    // A pack without a case of its own pays the gems of its InfoOf entry.
    default: GetInAppGems(InfoOf(pack).gems); break;
  }
}

void InAppManager::RegisterAdFreePurchase(Pack pack) const {
  switch (pack) {
    case Pack::RemoveAds: NoAds.Set(1); break;
    case Pack::VipSubscription: keys::IsVipSubscription.Set(1); break;
    case Pack::VipClub:
    case Pack::VipClubDiscounted: DataManager::IsVipClubPurchased.Set(1); break;
    default: break;  // Its state is applied all the same.
  }
  // Evaluated for each pack, so a gem pack bought by an ad-free player repeats the removal calls.
  // Either ad object may be absent.
  if (StoreAdFreeState()) {
    if (const auto& sdk = DravenorSdkManagerBase::Instance()) sdk->RemoveAllAds();
    if (const auto& policy = VeskoAdsManager::Instance()) policy->NotifyAdsRemoved();
  } else if (!DataManager::RemoveAds.IsOn()) {
    // StoreAdFreeState returns false without clearing RemoveAds, so a flag that is still on keeps
    // this from being set.
    DataManager::AppOpenAllowed.Set(1);
  }
  // StoreAdFreeState flushes only when it returns true; this covers the write in the other branch.
  Store::Current().Flush();
  if (shopPanel) shopPanel->RefreshRemoveAdsUi(DataManager::RemoveAds.IsOn());
}

bool InAppManager::StoreAdFreeState() {
  const bool holdsThePack = DataManager::RemoveAdsInAppBought.IsOn() || NoAds.IsOn();
  // Two keys record the same pack, and either one brings the other into line. A purchase sets just
  // NoAds, and RemoveAdsInAppBought follows here.
  if (holdsThePack) {
    DataManager::RemoveAdsInAppBought.Set(1);
    NoAds.Set(1);
  }
  // The club and the subscription switch ads off without marking the pack itself as bought.
  if (!holdsThePack && !DataManager::IsVipClubPurchased.IsOn() && !keys::IsVipSubscription.IsOn())
    return false;
  DataManager::RemoveAds.Set(1);
  DataManager::AppOpenAllowed.Set(0);
  Store::Current().Flush();
  return true;
}

void InAppManager::GetInAppGems(int gemsReward) {
  GamePlayGui::Instance()->UpdateDiamonds();
  GameManager::Instance()->UpdateDiamonds(gemsReward);
}

void InAppManager::GetVipSubscriptionOffer() {
  SoundManager::Instance()->playVipSubscriberSound();
  GamePlayGui::Instance()->vipManager->ActiveSubscriptionOffer();
}

void InAppManager::LogIapCustomEvents(std::string analyticsName) {
  std::erase(analyticsName, ' ');
  std::string playTime = UniversalAnalyticsManager::GetGamePlayTime();
  // Colons separate the parts of the event name, so a time such as 01:02:03 has to go in as
  // 01_02_03.
  std::ranges::replace(playTime, ':', '_');
  UniversalAnalyticsManager::LogCustomEvent(
      fmt::format("IAP:IAP_{}:Building_{}:Level_{}:Time_{}s", analyticsName,
                  ConstructionManager::Instance()->ReportedBuildingNumber(),
                  GameManager::Instance()->currentLevel, playTime));
}

void InAppManager::SetEvent() {
  if (keys::IsLimitedOfferActived.IsOn())
    EventManagerScript::OnAchievementCompleted(AchievementType::LimitedOffer, 1);
  // The subscription counts only while the preference is on as well; the limited offer needs no
  // more than its taken flag.
  if (Preferences::Instance().is_vip_subscription_active == 1 && keys::IsVipSubscription.IsOn()) {
    EventManagerScript::OnAchievementCompleted(AchievementType::VipDigging, 1);
  }
}

void InAppManager::UpdateInAppUi() const {
  for (const auto& [label, pack, times] : inAppPriceText) {
    const PackPrice& price = PriceOf(pack);
    // Seven digits are all that a single-precision number is good for.
    const std::string compared = fmt::format("{:.7g}", price.amount * static_cast<float>(times));
    // The currency stays where the store's own text puts it, before the number or after it.
    const std::size_t first = price.text.find_first_of("0123456789");
    // Everything from the first digit to the last is replaced, separators included. For "$1.99"
    // and a times of 5, first is 1 and last is 4, so "$" is kept and the number becomes that of
    // 9.95.
    const std::size_t last = price.text.find_last_of("0123456789");
    // A text without digits has no place for the currency and yields the number alone; the test
    // also keeps last + 1 from being used when nothing was found.
    const std::string written =
        first == std::string::npos
            ? Culture::Localise(compared)
            : price.text.substr(0, first) + Culture::Localise(compared) + price.text.substr(last + 1);
    // A times of 1 shows the pack's own caption, and the text built above goes unused.
    label->SetText(times == 1 ? PriceCaption(pack) : engine::Caption(written));
  }
}

}  // namespace pelvaro
