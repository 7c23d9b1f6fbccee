/*
 * Builds every look in every stride once, then swaps the walkers' meshes on a timer. The place of
 * a mesh in `_poses` tells both look and stride, so no state is kept per walker, and walkers must
 * wear meshes that this very object handed out.
 */
#include "art/live/Gait.h"

#include <algorithm>
#include <array>
#include "art/Palette.h"
#include "art/people/Person.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr std::array kStrides{0.0f, 0.9f, 0.0f, -0.9f};
constexpr float kPoseSeconds = 0.15f;

const PersonLook kTownsfolk[] = {
    {.shirt = palette::kSignalRed},
    {.hair = Rgb(0xF2C14E), .shirt = Rgb(0xFF76A8), .trousers = palette::kPaintWhite, .longHair = true},
    {.skin = Rgb(0xA96F47), .hair = Rgb(0x33261F), .shirt = palette::kGold},
    {.skin = Rgb(0xD9A273), .hair = Rgb(0x33261F), .shirt = Rgb(0xA65CF0), .longHair = true},
    {.hair = Rgb(0xC9622E), .shirt = Rgb(0x2FA8F5), .trousers = palette::kWood},
};

}  // namespace

Gait::Gait() {
  for (const PersonLook& look : kTownsfolk) {
    for (const float stride : kStrides) _poses.push_back(PersonInOnePiece(look, stride));
  }
}

std::vector<MeshPtr> Gait::Looks() const {
  std::vector<MeshPtr> looks;
  for (std::size_t pose = 0; pose < _poses.size(); pose += kStrides.size()) looks.push_back(_poses[pose]);
  return looks;
}

void Gait::OnStart() {
  Every(kPoseSeconds, kPoseSeconds, [this] { Step(); });
}

void Gait::Step() {
  for (const auto& walker : walkers) {
    const auto pose = static_cast<std::size_t>(std::ranges::find(_poses, walker->mesh) - _poses.begin());
    // A mesh that isn't in the list is left alone. Otherwise the pose advances within its own
    // block of four: 5 becomes 4 + 2 = 6, and 7 wraps to 4 + 0 = 4.
    if (pose < _poses.size())
      walker->mesh = _poses[pose - pose % kStrides.size() + (pose + 1) % kStrides.size()];
  }
}

}  // namespace pelvaro
