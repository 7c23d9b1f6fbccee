/*
 * Gathers the lights on layers that the camera sees into plain values that can be compared between
 * frames. The initialisers set up a default sun, one pass over the active lights collects lamps
 * and picks a single sun, and that sun, if any, then replaces the default.
 */
#include "engine/render/passes/Lighting.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// What a light of intensity 1 adds to a face that looks straight at it.
constexpr float kSunStrength = 0.345f;
constexpr float kLampStrength = 0.7f;
constexpr std::size_t kMostLamps = 8;
const Vec3 kDefaultSunAngles{50, -40, 0};

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

Lighting::Lighting(const Camera& camera)
    : toSun(FromAngles(kDefaultSunAngles) * -kForward),
      sun(Channels(Light::kSunlight) * kSunStrength),
      sky(Channels(camera.sky.lightFromAbove)),
      ground(Channels(camera.sky.lightFromBelow)) {
  const Light* newestSun = nullptr;
  for (const Light* light : ActiveSet<Light>::All()) {
    if (!camera.Sees(light->Owner().Layer())) continue;
    if (light->kind == Light::Kind::Sun) {
      // On a tie the later one in the set wins.
      if (!newestSun || light->ShownInFrame() >= newestSun->ShownInFrame()) newestSun = light;
    } else if (lampSpheres.size() < kMostLamps && light->range > 0) {
      lampSpheres.emplace_back(light->Owner().Position(), light->range);
      lampLights.emplace_back(Channels(light->color) * light->intensity * kLampStrength, 0);
    }
  }
  // With no sun in view the default direction and light stay, and `shadows` stays true.
  if (!newestSun) return;
  toSun = -newestSun->Owner().Forward();
  sun = Channels(newestSun->color) * newestSun->intensity * kSunStrength;
  shadows = newestSun->castsShadows && newestSun->intensity > 0;
}

}  // namespace engine
