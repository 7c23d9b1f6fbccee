#include "scenes/offers/Offers.h"

#include "art/widgets/Buttons.h"
#include "game/ads/RewardButton.h"
#include "game/offers/shop/InAppManager.h"
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/offers/Shop.h"
#include "scenes/services/VideoButton.h"

namespace pelvaro {

using namespace engine;

void BuildOffers(const MainScreen& screen) {
  const Shop shop = BuildShopPanel(screen);
  // From the top of the shop to its end. The launch chain, with the VIP, looks at offers that have started
  // before it.
  BuildLimitedOffers(shop);
  BuildVipClub(shop);
  BuildVipSubscription(shop);
  BuildRemoveAds(shop);
  BuildGemShelves(shop);
  BuildBoosterShelves(shop);
  BuildPiggyBank(screen);
  shop.packs.UpdateInAppUi();
}

VideoOrVip VideoOrVipButton(const MainScreen& screen, Parent parent, const std::string& name,
                            RewardType reward, const Caption& caption) {
  Box& place = AddBox(parent, "videoOrVip").Sized(400, 140);
  Button& ads = VideoButton(place, "ads" + name + "Button", reward, caption).Inset(0);
  Button& vip = VipButton(place, "vip" + name + "Button", caption).Inset(0).Hidden();
  vip.OnClick(ads.Owner().Get<RewardButton>(), &RewardButton::RewardWithoutVideo);
  screen.gui.vipManager->swappedButtons.push_back({ads.Owner(), vip.Owner()});
  return {place, ads, vip};
}

}  // namespace pelvaro
