/*
 * Builds the panel where live features are unlocked, the side button that opens it, and the
 * stadium's play button, then has the rest of the city life built. Every feature has two rows, an
 * offer and an owned one, and the manager's feature record refers to both, so that it can swap
 * them. The manager must exist first, since the builders write their widgets into it. The football
 * field is handed over as a function, to be built when it is needed.
 */
#include "art/widgets/Kit.h"
#include "engine/render/Camera.h"
#include "game/construction/BuildablePart.h"
#include "game/construction/ConstructionManager.h"
#include "game/core/GameManager.h"
#include "game/screens/BasePanel.h"
#include "game/world/CameraController.h"
#include "game/world/live/LiveEnvGemsRewards.h"
#include "game/world/live/SoccerBtnHandler.h"
#include "scenes/city/CityPlan.h"
#include "scenes/live/Live.h"
#include "scenes/offers/Offers.h"
#include "scenes/soccer/StadiumField.h"

namespace pelvaro {

using namespace engine;

using namespace theme;

namespace {

/// The first building with streets all round it.
constexpr std::string_view kFirstBusyLot = "Diner";
/// An entry keeps its height when it unlocks, so the open panel keeps its size and its close button.
constexpr float kEntryHeight = 268;

// What sets one feature's rows apart from another's.
struct Entry {
  /// In the names of its widgets and texts.
  std::string name;
  const char* icon;
  Color color;
  RewardType reward;
  // The key of the text that covers the progress bar while the feature cannot be had yet.
  const char* requirement;
};

// The table is indexed by the kind, so its rows must stay in the order of the enum. The names are
// also parts of text keys: "Crowd" leads to "LiveCrowd" and "LiveCrowdText", and to the widgets
// "lockedCrowd" and "unlockedCrowd". Renaming one means renaming its texts.
Entry EntryOf(LiveFeature::Kind kind) {
  const Entry entries[] = {{"Crowd", "live_crowd", kPink, RewardType::LiveCrowd, "LiveNeedsDiner"},
                           {"Traffic", "live_traffic", kTeal, RewardType::LiveTraffic, "LiveNeedsDiner"},
                           {"Weather", "live_weather", kBlue, RewardType::LiveWeather, "LiveWeatherText"},
                           {"Football", "soccer_ball", kGreen, RewardType::LiveStadium, "LiveNeedsStadium"}};
  return entries[kind];
}

// Fills the feature's record with the parts of its offer row: progress, lock, requirement and the
// three buttons.
void BuildOffer(const MainScreen& screen, Parent list, LiveFeature::Kind kind, LiveFeature& feature) {
  const Entry entry = EntryOf(kind);
  Plate& row = AddPlate(list, "locked" + entry.name, Tile()).Wide(kEntryHeight);
  // The whole row is what gets hidden once the feature is owned.
  feature.holderToDisable = row.Owner();
  Plate& frame = AddPlate(row, "frame", {.color = entry.color.Lighter(0.5f), .radius = 26, .sheen = 0.4f});
  AddImage(frame.At(Anchor::TopLeft, 98, -98).Sized(160), "icon", entry.icon).Inset(10);
  AddLabel(row, "title", Localised("Live" + entry.name), Heading(46))
      .Aligned(Align::Left)
      .Inset(196, 16, 310, 190);
  AddLabel(row, "detail", Localised("Live" + entry.name + "Text"), Prose(31, kSoftBrown))
      .Aligned(Align::Left)
      .Inset(196, 76, 310, 88);

  const BarParts bar = Bar(row, "progress" + entry.name, kBlue);
  bar.track.At(Anchor::BottomLeft, 300, 52).Sized(430, 54);
  feature.sliderImage = bar.fill;
  feature.adsWatchedText = bar.text;
  feature.lockImage = AddImage(row, "lockImage", "lock").At(Anchor::BottomLeft, 52, 54).Sized(60).Owner();
  // It has the same place and size as the lock, so the two must not show together; this one starts
  // hidden.
  feature.text =
      AddImage(row, "videoMark", "video").At(Anchor::BottomLeft, 52, 54).Sized(60).Hidden().Owner();
  // A child of the bar's track, so it lies over the progress and hides it while shown.
  Plate& cover =
      AddPlate(bar.track, "requirement", {.color = kSlate, .radius = kRound, .outline = 5}).Hidden();
  AddLabel(cover, "words", Localised(entry.requirement), OnColor(30, kSlate)).Inset(16, 2, 16, 2);
  feature.requirement = cover.Owner();

  const VideoOrVip video = VideoOrVipButton(screen, row, entry.name, entry.reward);
  video.place.At(Anchor::Right, -158, 63).Sized(284, 112);
  Button& gems = ColorButton(row, "gems" + entry.name + "Button", "", kPurple)
                     .At(Anchor::Right, -158, -55)
                     .Sized(284, 112);
  // The handler is a component of the button itself and is told its kind, so the four gem buttons
  // share one class.
  gems.OnClick(gems.Owner().Add<LiveEnvGemsRewards>(kind), &LiveEnvGemsRewards::Rewarded);
  feature.gemsReqText = LabelOf(gems, "gemsReqText");
  // Video, gems, VIP: code that picks a button by its index relies on this order.
  feature.buttons = {video.adsButton, gems, video.vipButton};
  // The shine of the video button is fetched, as it must be there already, while the VIP button is
  // given one here.
  feature.effects = {video.adsButton.Owner().Get<Shine>(), video.vipButton.Owner().Add<Shine>()};
}

// The row for a feature that is already unlocked. It starts hidden and is as high as the offer it
// replaces.
void BuildOwned(Parent list, LiveFeature::Kind kind, LiveEnvironmentManager& live) {
  const Entry entry = EntryOf(kind);
  const RowParts row = ListRow(list, "unlocked" + entry.name, entry.icon, Localised("Live" + entry.name),
                               Localised("Live" + entry.name + "Text"));
  live.features[kind].holderToActive = row.row.Wide(kEntryHeight).Hidden().Owner();
  // The other features have nothing to start, so they show a tick; the stadium gets a play button
  // instead.
  if (kind != LiveFeature::Stadium) {
    AddImage(AddPlate(row.action, "active", Raised(kGreen, kRound)).Sized(104), "tick", "check")
        .At(0, 5)
        .Sized(64);
    return;
  }
  FreeButton(row.action, "playSoccerButton", Localised("LivePlay"))
      .Inset(0)
      .OnClick(live, &LiveEnvironmentManager::PlaySoccer);
}

void BuildPanel(const MainScreen& screen, LiveEnvironmentManager& live) {
  Popup card(screen.panels, "liveEnvironmentPanel", Localised("LiveCity"), kTeal, 980);
  live.liveEnvironmentPanel = card.Add<BasePanel>();
  card.Close().OnClick(live, &LiveEnvironmentManager::HideEnvironmentPanel);
  // The two rows of a kind are added one after the other, so the owned row appears just where the
  // offer was.
  for (int index = 0; index < LiveFeature::kCount; ++index) {
    const auto kind = static_cast<LiveFeature::Kind>(index);
    BuildOffer(screen, card.Body(), kind, live.features[kind]);
    BuildOwned(card.Body(), kind, live);
  }

  // The place has a fixed size and stays separate from the button, so the manager can keep or give
  // up the room independently of the button.
  Box& place = AddBox(screen.leftButtons, "mainButtonPlace").Sized(kSideButtonSize.x, kSideButtonSize.y);
  live.mainButtonPlace = place.Owner();
  Button& button = SideButton(place, "liveButton", "live_crowd", Localised("LiveButton"), kBlue).Hidden();
  live.MainButton = button.OnClick(live, &LiveEnvironmentManager::ActiveLiveEnvironmentPanel).Owner();
  live.newFeatureAvailable = Badge(button, "newFeatureAvailable").Hidden().Owner();
}

// Returns the sign switched off; the caller passes it to the game manager, which holds it as the
// stadium's play button.
Object& BuildPlayButton(Object& scene, LiveEnvironmentManager& live) {
  const Vec3 overThePitch = city::Plan::Current().LotNamed(city::kStadium).Centre() + Vec3{2, 3, -4};
  Canvas& sign = AddWorldCanvas(scene, "stadiumSign", overThePitch, {380, 150}, 28);
  Button& play = FreeButton(sign, "staduimPlayBtn", Localised("LivePlay")).Sized(340, 130);
  LabelOf(play).WithIcon("soccer_ball");
  Pulse(play.OnClick(live, &LiveEnvironmentManager::PlaySoccer));
  return sign.Owner().SetActive(false);
}

// Runs when the manager calls it with an empty field. Each exit or reset button gets a handler of
// its own that carries its action, so a tap needs no lookup.
void BuildField(Object& field) {
  const StadiumField parts = BuildStadiumField(field);
  const auto bind = [](const std::vector<Ref<Button>>& buttons, SoccerBtnHandler::Action action) {
    for (const auto& button : buttons)
      button->OnClick(button->Owner().Add<SoccerBtnHandler>(action), &SoccerBtnHandler::Tap);
  };
  bind(parts.exitButtons, SoccerBtnHandler::Action::Exit);
  bind(parts.resetButtons, SoccerBtnHandler::Action::Reset);
}

}  // namespace

void BuildLiveFeatures(const MainScreen& screen, const ConstructionManager& construction,
                       CameraController& camera) {
  // Goes from the lot's name to its part number and on to the object of that part, so the
  // construction parts must be filled in before this runs.
  const auto building = [&](std::string_view name) {
    return construction.buildableParts.at(city::Plan::Current().LotNamed(name).part)->targetObject;
  };
  auto& live = screen.scene.AddChild("LiveEnvironmentManager").Add<LiveEnvironmentManager>();
  live.targetToOnCrowdAndTrafficBtns = building(kFirstBusyLot);
  live.targetToOnSoccerBtns = building(city::kStadium);
  live.footBallField = BuildField;
  live.mainCanvas = screen.canvas;
  // The first camera below the controller's object is taken; without one, this throws.
  live.mainCamera = camera.Owner().FindAllBelow<Camera>().at(0);
  live.cameraControls = camera.mobileTouchCamera;
  BuildPanel(screen, live);
  screen.economy.staduimPlayBtn = BuildPlayButton(screen.scene, live);
  // The crowd, the traffic and the weather that the panel unlocks are built from here, so a caller
  // of this function must not build them again.
  BuildCityLife(screen, construction, camera);
}

}  // namespace pelvaro
