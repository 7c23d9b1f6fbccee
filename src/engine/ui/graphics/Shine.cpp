/*
 * Moves two slanted streaks across the plate of the same object for the first 0.8 of every 2.4
 * seconds, and paints nothing for the rest.
 */
#include "engine/ui/graphics/Shine.h"

#include <cmath>

#include "engine/render/flat/Painter.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Plate.h"

namespace engine {
namespace {

constexpr double kPeriodSeconds = 2.4;
constexpr float kSweepSeconds = 0.8f;

struct Streak {
  float from;
  float to;
};
constexpr Streak kStreaks[] = {{0, 44}, {58, 72}};

}  // namespace

void Shine::Paint(Painter& painter, Vec2 size) const {
  const float progress = static_cast<float>(std::fmod(Time::Real(), kPeriodSeconds)) / kSweepSeconds;
  if (progress > 1) return;
  const auto* shape = Owner().Find<Plate>();
  const PlateStyle style = shape ? shape->style : PlateStyle{};
  const Vec2 across = glm::normalize(Vec2{1, -0.45f});
  const float reach = glm::dot(glm::abs(across), size) / 2;
  // Starts with both streaks just before the shape and ends with both just past it, so neither
  // pops in or out.
  const float start = Lerp(-reach - kStreaks[1].to, reach, progress);
  for (const auto [from, to] : kStreaks) {
    // The two cuts leave the strip between `from` and `to`.
    painter.cuts = {{across, start + to}, {-across, -start - from}};
    painter.DrawRounded({Rect::Around(Vec2{0}, size - 2 * style.outline),
                         std::max(0.0f, style.radius - style.outline), color.WithAlpha(0.4f * color.a)});
  }
}

}  // namespace engine
