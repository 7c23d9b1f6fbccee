/*
 * Builds two separate sources of gems. The first puts a collectible above each building, with one
 * shared panel for collecting and a guide on the first building; the second is a side button
 * driven by its own FreeGemsTimer. The collectibles are matched to the city plan by a running
 * number that counts buildings only, so the construction parts and the plan's lots have to be in
 * the same order.
 */
#include "art/widgets/Guide.h"
#include "art/widgets/Kit.h"
#include "game/construction/BuildablePart.h"
#include "game/construction/ConstructionManager.h"
#include "game/progression/rewards/BuildingsGemPanel.h"
#include "game/progression/rewards/FreeBuildingGems.h"
#include "game/progression/rewards/FreeGemsTimer.h"
#include "game/progression/rewards/GemCollectGuide.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/city/CityPlan.h"
#include "scenes/offers/Offers.h"
#include "scenes/rewards/Rewards.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// In the opening view a collectible is then as large as a side button.
constexpr float kUnitsPerWorldUnit = 30;
// Added to the lot's height: over a building 10 high the canvas floats at 14.
constexpr float kAboveTheRoof = 4;

// Gives the guide access to both the gem logic and the button to tap. It holds references, so it
// owns neither.
struct Collectible {
  FreeBuildingGems& gems;
  Button& button;
};

// The unit id tells the component which building it belongs to and has to be the same number that
// picks the lot.
Collectible AddCollectible(Object& holder, int unitId, float height) {
  Canvas& canvas =
      AddWorldCanvas(holder, "gems", {0, height + kAboveTheRoof, 0}, {170, 200}, kUnitsPerWorldUnit);
  auto& gems = canvas.Owner().Add<FreeBuildingGems>();
  gems.unitId = unitId;

  Button& button = AddButton(canvas, "buildingGemsButton").OnClick(gems, &FreeBuildingGems::OpenGemPanel);
  button.greysOut = false;
  AddPlate(button, "rim",
           {.color = kSand.Darker(0.2f), .radius = kRound, .outline = 5, .outlineColor = kOutline})
      .At(0, 20)
      .Sized(140);
  // The discs are stacked to form a ring: the fill is 130 wide and the face over it 102, which
  // leaves a band 14 wide that fills clockwise. The rim of 140 shows 5 more around it.
  gems.fillImage = AddPlate(button, "fillImage", {kGreen, kRound}).At(0, 20).Sized(130);
  gems.fillImage->fillFrom = FillFrom::Clockwise;
  AddPlate(button, "face", {kCream, kRound}).At(0, 20).Sized(102);
  AddImage(button, "gem", "gem").At(0, 16).Sized(82);
  gems.gemsTimer = AddLabel(button, "gemsTimer", "", Outlined(32)).At(0, -66).Sized(200, 50);
  // Lies almost on top of the timer text, so only one of the two should have something to show at
  // a time.
  gems.rewardText = AddLabel(button, "rewardText", "", Outlined(58, kGold)).At(0, -60).Sized(170, 70);
  return {gems, button};
}

// Prepares the first building's collectible for the tutorial. Its waiting time is set to zero, so
// the player does not have to wait for it, and the hand and the speech bubble start hidden.
void AddGuide(const MainScreen& screen, Object& holder, const Collectible& collectible, Vec3 lotCentre) {
  auto& guide = holder.Add<GemCollectGuide>();
  collectible.gems.checkForGuide = true;
  collectible.gems.gemsTimeInSec = 0;
  guide.tutorialClickButton = collectible.button;
  guide.tutorialHand = GuideHand(collectible.button, "tutorialHand").At(44, 16).Hidden().Owner();
  // The angles turn the forward vector into the camera's viewing direction. Stepping back along it
  // from the lot by the opening distance gives a position from which the lot's centre is straight
  // ahead.
  guide.gemCamGuidePosition =
      lotCentre - FromAngles({site::kCameraPitch, site::kCameraYaw, 0}) * kForward * site::kOpeningDistance;

  screen.gui.gemCollectGuide = Speech(screen.hud, Localised("GemGuide"))
                                   .At(Anchor::Bottom, 0, 690)
                                   .Hidden()
                                   .Owner()
                                   .SetName("gemCollectGuide");
}

void BuildPanel(const MainScreen& screen) {
  Popup card(screen.overPanels, "buildingsGemPanel", Localised("BuildingGemsTitle"), kPurple);
  auto& panel = card.Add<BuildingsGemPanel>();
  screen.gui.buildingsGemPanel = panel;
  // Closing the card runs the same Collect as the button at the bottom, so leaving the panel this
  // way does not skip the handler.
  card.Close().OnClick(panel, &BuildingsGemPanel::Collect);
  Showcase(card.Body(), "showcase", "gems_3", 340, kPurple);
  panel.gemsText = GemAmount(card.Body(), "gemsText").Sized(620, 124);

  Plate& offer = AddPlate(card.Body(), "offer", Tile(kBlue.Lighter(0.8f))).Wide(210);
  panel.xValueGemsText =
      AddLabel(offer, "xValueGemsText", "", Outlined(66)).WithIcon("gem").At(-200, 40).Sized(360, 90);
  panel.xValueText = AddLabel(offer, "xValueText", "", Heading(40)).At(-200, -42).Sized(360, 56);
  const VideoOrVip buttons =
      VideoOrVipButton(screen, offer, "GemsPanel", RewardType::buildingGems, Localised("Video"));
  buttons.place.At(204, 4).Sized(360, 140);
  LabelOf(buttons.vipButton).SetText("VIP");
  FreeButton(card.Actions(), "collectGemsButton", Localised("Collect"))
      .OnClick(panel, &BuildingsGemPanel::Collect);
}

}  // namespace

void BuildBuildingGems(const MainScreen& screen, ConstructionManager& construction) {
  BuildPanel(screen);
  // unitId moves on only for buildings. With a building, another part and a building, the two
  // buildings get 0 and 1, and the part between them uses no lot. The plan needs a lot for each
  // building.
  for (int unitId = 0; const auto& part : construction.buildableParts) {
    if (!part->isBuilding) continue;
    const city::Lot& lot = city::Plan::Current().lots.at(unitId);
    Object& holder = part->targetObject->AddChild(lot.name);
    const Collectible collectible = AddCollectible(holder, unitId, lot.height);
    // Tests and advances in one step: the guide goes to the building numbered 0, and the increment
    // happens for each building whether or not it matches.
    if (unitId++ == 0) AddGuide(screen, holder, collectible, lot.Centre());
  }
}

void BuildFreeGems(const MainScreen& screen) {
  auto& timer = screen.scene.AddChild("FreeGemsTimer").Add<FreeGemsTimer>();
  screen.gui.freeGemsManager = timer;
  Button& tab = SideButton(screen.leftButtons, "freeGemsTab", "gems_1", Localised("Free"), kGreen).Hidden();
  Wiggle(*tab.Owner().Find("icon"));
  timer.freeGemsTab = tab.Owner();
  timer.rewardButton = tab.OnClick(timer, &FreeGemsTimer::ButtonClick);
  timer.freeText = LabelOf(tab, "freeText").Owner();
  timer.gemsTimer = AddLabel(tab, "gemsTimer", "", Outlined(32)).At(0, -56).Sized(184, 62);
  // The figure comes from the timer's constant, so the sticker follows a change of the amount.
  Sticker(tab, "amount", fmt::format("+{}", FreeGemsTimer::kGems), kPurple)
      .At(Anchor::TopRight, -20, -14)
      .Sized(84, 54);
}

}  // namespace pelvaro
