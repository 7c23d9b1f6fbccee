/*
 * Builds the strip with the time left of the double earnings and, beside it, the offer to get them
 * for a video. Both are handed to a PermanentEarningBonus. The strip, the offer and the timer all
 * start out switched off, so nothing shows until something turns them on.
 */
#include "art/widgets/Kit.h"
#include "game/core/DataManager.h"
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/progression/bonuses/PermanentEarningBonus.h"
#include "game/progression/bonuses/PermanentEarningTimer.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/bonuses/Bonuses.h"
#include "scenes/services/VideoButton.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

Object& BuildStrip(Parent row, const PermanentEarningTimer& timer) {
  Box& strip = AddBox(row, "permanentEarningTimerImage").Sized(160, 150).Hidden();
  Turn(AddImage(strip, "rays", "rays").Tinted(kGold.Lighter(0.4f)).At(0, 18).Sized(210), 30);
  AddImage(strip, "icon", "profit_x2").At(0, 20).Sized(116);
  // A function rather than a fixed text, so the label can follow the timer and the VIP state. It
  // keeps a reference to the timer, which must therefore live as long as the strip.
  const Caption time(
      [&timer] { return DataManager::IsVipClubPurchased.IsOn() ? "VIP" : timer.GetRemainingTime(); });
  AddLabel(AddPlate(strip, "pill", Smoke()).At(0, -52).Sized(164, 48), "timerText", time,
           Heading(32, kWhite));
  return strip.Owner();
}

}  // namespace

PermanentEarningBonus& BuildDoubleEarnings(const MainScreen& screen) {
  auto& bonus = screen.scene.AddChild("PermanentEarningBonus").Add<PermanentEarningBonus>();
  // Has to be set before BuildStrip, which is given the dereferenced timer.
  bonus.timer = bonus.Owner().AddChild("timer").SetActive(false).Add<PermanentEarningTimer>();
  // The two share one place of the column: beside the strip, the offer sticks out to the right.
  Layout& row =
      AddRow(screen.leftButtons, "doubleEarnings", 24).At(92, 0).Sized(344, 164).Aligned(Anchor::Left);
  bonus.permanentEarningTimerImage = BuildStrip(row, *bonus.timer);

  // A VIP earns double anyway, and loses the whole place.
  Box& place = AddBox(row, "permanentX2").Sized(kSideButtonSize.x, kSideButtonSize.y);
  // Two switches on two objects: the VIP manager holds the outer place and the bonus holds the
  // button inside it. Showing the button therefore does not bring back a place that was removed.
  screen.gui.vipManager->permanentX2 = place.Owner();
  Button& offer = SideButton(place, "permanentEarningButton", "profit_x2", "", kBlue).Hidden();
  SpringIn(PayForVideo(offer, RewardType::PermanentEarning), 0.2f);
  // The result of Find is dereferenced, so SideButton must make a child with exactly this name.
  Wiggle(*offer.Owner().Find("icon"), 4);
  Plate& mark = AddPlate(offer, "playMark", {.color = kBlue, .radius = kRound, .sheen = 0.3f, .outline = 4});
  AddImage(mark.At(Anchor::TopRight, -14, -20).Sized(62), "video", "video").Inset(9);
  bonus.permanentEarningButton = offer.Owner();
  bonus.permanentBoosterTimer = LabelOf(offer, "permanentBoosterTimer");
  return bonus;
}

}  // namespace pelvaro
