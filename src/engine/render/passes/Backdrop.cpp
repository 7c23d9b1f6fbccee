#include "engine/render/passes/Backdrop.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

/// A view that has just changed will probably change again, as it does under a panning finger.
constexpr int kCalmFramesBeforeKeeping = 2;
constexpr int kDepthUnit = 1;
constexpr int kColorUnit = 5;
constexpr int kSunUnit = 2;
constexpr int kStillMapUnit = 3;
constexpr int kWholeMapUnit = 4;
/// The side of the squares in which the view is marked for shadows of what moves.
constexpr int kCellPixels = 32;
/// A shadow's way down is marked in pieces about as long as its caster is thick, but no shorter than this
/// and in no more than so many.
constexpr float kShortestPiece = 0.25f;
constexpr int kMostPieces = 8;
/// Below this a sun throws shadows too long to follow.
constexpr float kLowestSun = 0.05f;

/// The lowest foot of what is in view over each square of the ground, as far down as a shadow can fall.
class Floor {
 public:
  explicit Floor(std::span<const DrawItem* const> visible) {
    for (const DrawItem* item : visible) {
      _extent = {glm::min(_extent.min, Vec2(item->bounds.min.x, item->bounds.min.z)),
                 glm::max(_extent.max, Vec2(item->bounds.max.x, item->bounds.max.z))};
      _lowest = std::min(_lowest, item->bounds.min.y);
    }
    if (_extent.IsEmpty()) return;
    _feet.assign(kSquares * kSquares, _lowest);
    _reached.assign(kSquares * kSquares, false);
    for (const DrawItem* item : visible) {
      const auto [from, to] =
          Squares({{item->bounds.min.x, item->bounds.min.z}, {item->bounds.max.x, item->bounds.max.z}});
      for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
          const std::size_t at = static_cast<std::size_t>(y * kSquares + x);
          _feet[at] = _reached[at] ? std::min(_feet[at], item->bounds.min.y) : item->bounds.min.y;
          _reached[at] = true;
        }
      }
    }
  }

  float Lowest() const { return _lowest; }
  /// The lowest foot over a part of the ground, seen from above.
  float Under(const Rect& ground) const {
    if (_feet.empty()) return _lowest;
    float lowest = std::numeric_limits<float>::max();
    const auto [from, to] = Squares(ground);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x)
        lowest = std::min(lowest, _feet[static_cast<std::size_t>(y * kSquares + x)]);
    }
    return lowest;
  }

 private:
  static constexpr int kSquares = 32;

  /// The first and last squares that a part of the ground touches.
  std::pair<glm::ivec2, glm::ivec2> Squares(const Rect& ground) const {
    const Vec2 scale = static_cast<float>(kSquares) / glm::max(_extent.Size(), Vec2(1e-3f));
    const auto square = [&](Vec2 point) {
      return glm::ivec2(glm::clamp(glm::floor((point - _extent.min) * scale), Vec2(0), Vec2(kSquares - 1)));
    };
    return {square(ground.min), square(ground.max)};
  }

  Rect _extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  float _lowest = std::numeric_limits<float>::max();
  std::vector<float> _feet;
  std::vector<bool> _reached;
};

Bounds Moved(const Bounds& box, Vec3 by) { return {box.min + by, box.max + by}; }

/// How far along the light the shadow of a caster can reach down: to the foot of all in view, or to the
/// lowest foot beneath that reach, which the shadow cannot pass.
Vec3 WayDown(const Bounds& caster, Vec3 toSun, const Floor& floor) {
  const auto downTo = [&](float foot) { return -toSun * (std::max(caster.max.y - foot, 0.f) / toSun.y); };
  Bounds deepest = caster;
  deepest.Include(Moved(caster, downTo(floor.Lowest())));
  return downTo(floor.Under({{deepest.min.x, deepest.min.z}, {deepest.max.x, deepest.max.z}}));
}

/// In shadow texels, how far a shadow may reach beyond the box that a caster and its way down make.
constexpr float kShadowMargin = 4;
/// Beyond this share of the view, drawing everything again costs no more than mending a part.
constexpr float kLargestMend = 0.5f;
/// How far beyond its box a shape may touch pixels: the rounding of its edges and its samples.
constexpr float kEdgePixels = 2;

/// The pixels that a box may touch in a picture of that size, or none when part of it lies behind the eye.
std::optional<PixelRect> PixelsOf(const Bounds& box, const Mat4& toClip, glm::ivec2 size) {
  const std::optional<Rect> clip = ClipRectOf(box, toClip);
  if (!clip) return std::nullopt;
  return PixelsOf(*clip, size, kEdgePixels);
}

/// Glitter twinkles with time, and what is seen through must be drawn over what moves behind it.
bool CanBeKept(const DrawItem& item) {
  return item.identity != nullptr && item.material->blend == Blend::Opaque && item.material->glitter <= 0;
}

}  // namespace

Backdrop::Plan Backdrop::Sort(std::span<const DrawItem* const> visible, const Setting& setting,
                              const ShadowMap* shadows) {
  Plan plan;
  std::vector<const DrawItem*> candidates;
  for (const DrawItem* item : visible) (CanBeKept(*item) ? candidates : plan.live).push_back(item);
  const StillItems::Work work = _still.Sort(candidates, false);

  const bool sameSetting = _setting == setting;
  // Kept shadows change once, when something still changes; only a view or a light may go on changing.
  Setting steady = setting;
  if (_setting) steady.stillShadows = _setting->stillShadows;
  _calmFrames = _setting == steady ? _calmFrames + 1 : 0;
  // When the kept shadows changed about a few casters alone, only where those shadows fall is out of date.
  std::vector<Bounds> touched = work.touched;
  const bool shadowsMend = !sameSetting && _setting == steady && shadows && shadows->stillChangedFor &&
                           setting.lighting.toSun.y >= kLowestSun;
  if (shadowsMend) {
    const Floor floor(visible);
    // The shadow's edge is looked up a little above the ground, and blurred.
    const float margin = kShadowMargin * shadows->texelSize;
    for (const Bounds& caster : *shadows->stillChangedFor) {
      Bounds way = caster;
      way.Include(Moved(caster, WayDown(caster, setting.lighting.toSun, floor)));
      touched.push_back({way.min - margin, way.max + margin});
    }
  }
  _outOfDate |= !sameSetting && !shadowsMend;
  _setting = setting;
  if (_outOfDate && _calmFrames < kCalmFramesBeforeKeeping) {
    plan.live.insert(plan.live.end(), candidates.begin(), candidates.end());
    return plan;
  }

  // What moves comes in the order of the candidates.
  auto moving = work.moving.begin();
  for (const DrawItem* item : candidates) {
    const bool moves = moving != work.moving.end() && *moving == item;
    if (moves) ++moving;
    (moves ? plan.live : plan.still).push_back(item);
  }
  plan.start = _outOfDate ? Start::Capture : Start::Restore;
  if (!_outOfDate && !touched.empty()) PlanMend(plan, touched);
  return plan;
}

void Backdrop::PlanMend(Plan& plan, std::span<const Bounds> touched) const {
  const glm::ivec2 size(_setting->width, _setting->height);
  PixelRect mend{size, {0, 0}};
  for (const Bounds& box : touched) {
    const std::optional<PixelRect> pixels = PixelsOf(box, _setting->viewProjection, size);
    if (!pixels) {
      plan.start = Start::Capture;
      return;
    }
    if (pixels->IsEmpty()) continue;
    mend = {glm::min(mend.min, pixels->min), glm::max(mend.max, pixels->max)};
  }
  // What changed beyond the view changed nothing in the picture.
  if (mend.IsEmpty()) return;
  const glm::ivec2 reach = mend.max - mend.min;
  if (static_cast<float>(reach.x * reach.y) > kLargestMend * static_cast<float>(size.x * size.y)) {
    plan.start = Start::Capture;
    return;
  }
  plan.start = Start::Mend;
  plan.mend = mend;
  for (const DrawItem* item : plan.still) {
    const std::optional<PixelRect> pixels = PixelsOf(item->bounds, _setting->viewProjection, size);
    if (!pixels || pixels->Overlaps(mend)) plan.mended.push_back(item);
  }
}

void Backdrop::Capture(const gl::Framebuffer& picture) {
  if (!_kept || !_kept->Matches(picture.Width(), picture.Height(), gl::Framebuffer::Kind::Kept)) {
    _kept.emplace(picture.Width(), picture.Height(), gl::Framebuffer::Kind::Kept);
  }
  _kept->DrawInto(0);
  picture.CopyToBound(true);
  _kept->DrawInto(1);
  picture.CopyToBound(false, 1);
  _kept->DrawInto(0);
  picture.Bind();
  _outOfDate = false;
}

void Backdrop::Mend(const gl::Framebuffer& picture, const PixelRect& mend) {
  _kept->DrawInto(0);
  picture.CopyToBound(mend.min, mend.max, true, 0);
  _kept->DrawInto(1);
  picture.CopyToBound(mend.min, mend.max, false, 1);
  _kept->DrawInto(0);
  picture.Bind();
}

void Backdrop::Restore(const MarkedCells& cells) { _copy.Copy(cells, _kept->Depths(), &_kept->Picture()); }

void Backdrop::RestoreShaded(const MarkedCells& cells, const ShadowMap& shadows, const CameraView& view,
                             bool soft) {
  const std::vector<Vec2> corners = cells.Triangles();
  if (corners.empty()) return;
  const Vec2 size(_kept->Width(), _kept->Height());
  const Mat4 windowToClip = glm::translate(Mat4(1), Vec3(-1)) * glm::scale(Mat4(1), Vec3(2.f / size, 2));
  const gl::Program& program = soft ? _softShadows : _sharpShadows;
  program.Use();
  program.Set("uWindowToWorld", glm::inverse(view.viewProjection) * windowToClip);
  program.Set("uToShadowMap", shadows.fromWorld);
  program.Set("uEye", view.position);
  program.Set("uShadowLift", shadows.Lift());
  program.Set("uShadowTexel", 1.f / static_cast<float>(shadows.depth->Width()));
  program.Set("uDepths", kDepthUnit);
  program.Set("uColors", kColorUnit);
  program.Set("uSunParts", kSunUnit);
  program.Set("uStillMap", kStillMapUnit);
  program.Set("uWholeMap", kWholeMapUnit);
  _kept->Depths().Bind(kDepthUnit);
  _kept->Picture().Bind(kColorUnit);
  _kept->SecondPicture().Bind(kSunUnit);
  shadows.still->Bind(kStillMapUnit);
  shadows.depth->Bind(kWholeMapUnit);

  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  _copy.Cover(corners);
  glDepthFunc(GL_LEQUAL);
}

MarkedCells Backdrop::UnderMoving(const ShadowMap& shadows, const Mat4& viewProjection, Vec3 toSun,
                                  std::span<const DrawItem* const> visible) const {
  MarkedCells cells(_setting->width, _setting->height, kCellPixels);
  const Floor floor(visible);
  for (const Bounds& caster : shadows.moving) {
    if (toSun.y < kLowestSun) {
      cells.MarkAll();
      break;
    }
    const Vec3 down = WayDown(caster, toSun, floor);
    // A long shadow lies across the view on a slant: the boxes of short pieces of its way down mark far fewer
    // squares than the box of all of it.
    const Vec3 size = caster.Size();
    const float piece = std::max(std::min({size.x, size.y, size.z}), kShortestPiece);
    const int pieces = std::clamp(static_cast<int>(std::ceil(glm::length(down) / piece)), 1, kMostPieces);
    for (int i = 0; i < pieces; ++i) {
      Bounds way = Moved(caster, down * (static_cast<float>(i) / static_cast<float>(pieces)));
      way.Include(Moved(caster, down * (static_cast<float>(i + 1) / static_cast<float>(pieces))));
      cells.Mark(way, viewProjection);
    }
  }
  return cells;
}

}  // namespace engine
