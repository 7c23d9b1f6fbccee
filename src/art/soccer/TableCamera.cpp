/*
 * Places a perspective camera so that a fixed area around the pitch fits the window. Build creates
 * the camera, its light and the framing component. Frame then works from pixels per unit to a
 * distance, and runs again on every late frame, so resizing or changed public fields take effect.
 */
#include "art/soccer/TableCamera.h"

#include "art/soccer/PitchPlan.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Screen.h"

namespace pelvaro {

using namespace engine;
using namespace pitch_plan;

namespace {

constexpr float kFieldOfView = 26;
/// What has to be in view, along the table and across it.
const Vec2 kShown{2 * (kHalfLength + kGoalDepth + 1.5f), 2 * (kHalfWidth + 1.7f)};
constexpr float kWide = 16.0f / 9;

}  // namespace

TableCamera& TableCamera::Build(Object& centreSpot, float turn) {
  Object& object = centreSpot.AddChild("soccerCamera");
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearPlane = 10;
  camera.farPlane = 300;
  camera.sky = Sky::Plain(Rgb(0x2B4470));
  // The table's top faces along z, so no side of the sky may be the darker one.
  camera.sky.lightFromBelow = camera.sky.lightFromAbove;

  const Vec3 fromUpperLeft = FromAngles({0, 0, turn}) * Vec3{0.42f, -0.5f, 1};
  centreSpot.AddChild("soccerSun").SetLocalRotation(Facing(Direction(fromUpperLeft))).Add<Light>();

  auto& framing = object.Add<TableCamera>();
  framing._turn = turn;
  return framing;
}

void TableCamera::Frame() {
  const bool upright = _turn != 0;
  // A window of zero size would otherwise lead to a division by zero.
  const Vec2 screen = glm::max(Screen::Current().size, 1.0f);
  const Vec2 shown = upright ? Vec2{kShown.y, kShown.x} : kShown;
  // The height of the largest 16 by 9 (or 9 by 16) box that fits: 900 for a window of 1600 by
  // 1200.
  const float usualHeight = std::min(screen.y, upright ? screen.x * kWide : screen.x / kWide);
  const float reserved = (headroom + footroom) * usualHeight;
  const float pixelsPerUnit = closeness * std::min(screen.x / shown.x, (screen.y - reserved) / shown.y);
  // Half the visible height in units, divided by the tangent of half the view angle.
  const float distance = screen.y / pixelsPerUnit / 2 / std::tan(glm::radians(kFieldOfView) / 2);

  // More headroom than footroom raises the camera, which lowers the table on the screen.
  const float lift = (headroom - footroom) * usualHeight / 2 / pixelsPerUnit;
  const Quat rotation = FromAngles({0, 0, _turn}) * FromAngles({-tilt, 0, 0});
  Owner().SetLocalRotation(rotation).SetLocalPosition(rotation * Vec3{0, lift, -distance});
}

}  // namespace pelvaro
