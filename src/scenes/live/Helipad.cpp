/*
 * Sets up the landing pad, the flight routes, the builder of the helicopter and the VIP reward
 * panel. The manager on the pad ties them together: it holds the routes and a function that makes
 * the machine, so no helicopter exists when building ends. A tap on the machine's body goes to its
 * own component, while the panel is reached through the GUI.
 */
#include "art/live/Helicopter.h"
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "engine/input/Pressable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "game/progression/rewards/VipPanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/world/helicopter/VipHelicopter.h"
#include "game/world/helicopter/VipHelicopterManager.h"
#include "scenes/live/Live.h"
#include "scenes/offers/Offers.h"
#include "scenes/world/SitePlan.h"

namespace pelvaro {

using namespace engine;

using namespace theme;

namespace {

/// The body bobs by one unit of the helicopter's own space, which this makes a gentle hop.
constexpr float kBobScale = 0.35f;
/// Above the roofs and trees around the site.
constexpr float kCruiseHeight = 12;
/// Out of sight from wherever the camera can go.
const Vec3 kFarAway{22, 32, 78};

// One visit of the helicopter. The points are flat, and BuildRoutes gives them their height.
struct Tour {
  // In degrees about the upward axis.
  float standYaw;
  /// Where it passes on its way in and out, and the points of its round, as (x, z).
  Vec2 approach;
  // Without the pad, which BuildRoutes adds at both ends.
  std::vector<Vec2> round;
};

std::vector<Tour> Tours() {
  return {{215, {6, 40}, {{-6, 6}, {2, -6}, {14, -6}, {20, 4}, {12, 14}}},
          {110, {-2, 42}, {{-6, 12}, {-2, -8}, {8, -20}, {16, -12}, {6, 10}}},
          {250, {12, 36}, {{8, 14}, {18, 4}, {12, -10}, {0, -6}, {-7, 12}}}};
}

// Each tour becomes three paths and a standing rotation, in the order of the route's fields. The
// paths are components of the holder and so live as long as the pad.
RandomHeliPaths& BuildRoutes(Object& holder, Vec3 pad) {
  // The second number of a flat point is its z: (6, 40) becomes (6, 12, 40).
  const auto aloft = [](Vec2 point) { return Vec3{point.x, kCruiseHeight, point.y}; };
  const Vec3 overPad = aloft({pad.x, pad.z});
  auto& routes = holder.Add<RandomHeliPaths>();
  for (const Tour& tour : Tours()) {
    // Five points of a round grow to eight: over the pad first, then the five, then over the pad
    // again and down onto it. Going through the point above the pad makes the landing vertical.
    std::vector<Vec3> round{overPad};
    for (const Vec2& point : tour.round) round.push_back(aloft(point));
    round.insert(round.end(), {overPad, pad});
    // Four units above cruising height, so at 16, which makes the way in a descent and the way out
    // a climb.
    const Vec3 approach = aloft(tour.approach) + kUp * 4.0f;
    // The way in ends on the pad, but the way out starts above it.
    routes.path.push_back({holder.Add<PathScript>(round),
                           holder.Add<PathScript>(std::vector{kFarAway, approach, overPad, pad}),
                           holder.Add<PathScript>(std::vector{overPad, approach, kFarAway}),
                           FromAngles({0, tour.standYaw, 0})});
  }
  return routes;
}

void BuildMachine(Object& object) {
  const HelicopterMeshes meshes = Helicopter();
  // The outer object is shrunk and the body enlarged by the inverse, so the machine keeps its true
  // size while one unit of bobbing moves it by 0.35.
  auto& helicopter = object.SetLocalScale(kBobScale).Add<VipHelicopter>();
  Object& body = object.AddChild("helicopter").SetLocalScale(1 / kBobScale);
  body.Add<Model>(meshes.body);
  body.Add<Collider>(Shape::Sphere(3.4f), Vec3{0, 2.5f, 0});
  body.Add<Pressable>().tapped.Subscribe(helicopter, &VipHelicopter::Tap);

  // Hubs are in the body's space, so the rotors follow its bobbing. At 780 degrees a second the
  // main one turns a little over twice a second about the upright axis; the tail rotor turns about
  // the sideways axis, at about three.
  const auto addRotor = [&](const MeshPtr& mesh, Vec3 hub, Vec3 degreesPerSecond) {
    auto& rotor = body.AddChild("rotor", hub).Add<Model>(mesh).Owner().Add<AutoMoveAndRotate>();
    rotor.rotateDegreesPerSecond = degreesPerSecond;
    helicopter.autoMoveAndRotate.emplace_back(rotor);
  };
  addRotor(meshes.rotor, HelicopterMeshes::kMast, {0, 780, 0});
  addRotor(meshes.tailRotor, HelicopterMeshes::kTailHub, {1100, 0, 0});

  Canvas& sign = AddWorldCanvas(body, "vipSign", {0, 6.4f, 0}, {200, 90}, 44);
  Pulse(Sticker(sign, "tag", "VIP", kGold).Sized(190, 80));
  // Finds the label that the sticker has just brought into the sign, so it must come after it.
  LabelOf(sign).WithIcon("crown").style.size = 46;
}

// Closing and declining share one handler. The reward itself is claimed through the video or VIP
// button, which knows it by its reward type.
void BuildPanel(const MainScreen& screen) {
  Popup card(screen.panels, "vipPanel", Localised("VipVisitor"), kPurple);
  auto& panel = card.Add<VipPanel>();
  screen.gui.vipPanel = panel;
  card.Close().OnClick(panel, &VipPanel::NoThanksClick);
  Sparkles(Showcase(card.Body(), "showcase", "helicopter"), "sparkles", {560, 320});
  Paragraph(card.Body(), "words", Localised("VipVisitorText"));
  panel.rewardText = CoinAmount(card.Body(), "rewardText");
  VideoOrVipButton(screen, card.Body(), "Vip", RewardType::VipBonus, Localised("Collect"))
      .place.Sized(560, 150);
  LinkButton(card.Body(), "noThanksButton", Localised("NoThanks")).OnClick(panel, &VipPanel::NoThanksClick);
}

}  // namespace

void BuildHelicopter(const MainScreen& screen) {
  const Vec3 centre{site::kHelipad.Centre().x, 0, site::kHelipad.Centre().y};
  Object& pad = screen.scene.AddChild("helipad", centre);
  pad.Add<Model>(HelipadMesh(site::kHelipad.Size().x / 2), MakeMaterial({.castsShadow = false}));

  auto& manager = pad.Add<VipHelicopterManager>();
  manager.isHeliPad = true;
  // The function itself is handed over, not its result; the manager calls it with an object to
  // fill.
  manager.vipHelicopter = BuildMachine;
  // The routes end at the height of the pad's surface, not at the ground.
  manager.heliPath = BuildRoutes(pad, centre + kUp * kHelipadHeight);
  manager.heliParticles = pad.AddChild("heliParticles", {0, 0.5f, 0}).SetActive(false);
  manager.heliParticles->Add<ParticleEmitter>(Downwash());
  BuildPanel(screen);
}

}  // namespace pelvaro
