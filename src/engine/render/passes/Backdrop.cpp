#include "engine/render/passes/Backdrop.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// A view that has just changed will probably change again, as it does under a panning finger.
constexpr int kCalmFramesBeforeKeeping = 2;
constexpr int kColorUnit = 0;
constexpr int kDepthUnit = 1;
constexpr int kSunUnit = 2;
constexpr int kStillMapUnit = 3;
constexpr int kWholeMapUnit = 4;
/// The side of the squares in which the view is marked for shadows of what moves.
constexpr int kCellPixels = 32;
/// Below this a sun throws shadows too long to follow.
constexpr float kLowestSun = 0.05f;
constexpr float kNearestW = 1e-3f;

/// Glitter twinkles with time, and what is seen through must be drawn over what moves behind it.
bool CanBeKept(const DrawItem& item) {
  return item.identity != nullptr && item.material->blend == Blend::Opaque && item.material->glitter <= 0;
}

}  // namespace

Backdrop::Plan Backdrop::Sort(std::span<const DrawItem* const> visible, const Setting& setting) {
  Plan plan;
  std::vector<const DrawItem*> candidates;
  for (const DrawItem* item : visible) (CanBeKept(*item) ? candidates : plan.live).push_back(item);
  const StillItems::Work work = _still.Sort(candidates, false);

  const bool sameSetting = _setting == setting;
  _calmFrames = sameSetting ? _calmFrames + 1 : 0;
  _outOfDate |= !sameSetting || work.wipe || !work.keep.empty();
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
  return plan;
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

void Backdrop::Restore() const {
  _kept->Picture().Bind(kColorUnit);
  _kept->Depths().Bind(kDepthUnit);
  _program.Use();
  _program.Set("uColors", kColorUnit);
  _program.Set("uDepths", kDepthUnit);
  _noVertices.Bind();
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_ALWAYS);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthFunc(GL_LEQUAL);
}

void Backdrop::ShadeMoving(const ShadowMap& shadows, const CameraView& view, Vec3 toSun, float lowest,
                           bool soft) {
  const std::vector<Vec2> corners = UnderMoving(shadows, view.viewProjection, toSun, lowest);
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
  program.Set("uSunParts", kSunUnit);
  program.Set("uStillMap", kStillMapUnit);
  program.Set("uWholeMap", kWholeMapUnit);
  _kept->Depths().Bind(kDepthUnit);
  _kept->SecondPicture().Bind(kSunUnit);
  shadows.still->Bind(kStillMapUnit);
  shadows.depth->Bind(kWholeMapUnit);

  _cells.Bind();
  _corners.Upload(corners);
  _cells.Feed({.location = 0, .components = 2, .stride = sizeof(Vec2)});
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
  glBlendFunc(GL_ONE, GL_ONE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

std::vector<Vec2> Backdrop::UnderMoving(const ShadowMap& shadows, const Mat4& viewProjection, Vec3 toSun,
                                        float lowest) const {
  const glm::ivec2 cells = (glm::ivec2(_kept->Width(), _kept->Height()) + kCellPixels - 1) / kCellPixels;
  std::vector<bool> marked(static_cast<std::size_t>(cells.x * cells.y));
  const auto markAll = [&] { marked.assign(marked.size(), true); };
  for (const Bounds& caster : shadows.moving) {
    if (toSun.y < kLowestSun) {
      markAll();
      break;
    }
    // The caster, and how far its shadow can reach down along the light.
    Bounds reach = caster;
    const Vec3 down = -toSun * (std::max(caster.max.y - lowest, 0.f) / toSun.y);
    reach.Include(caster.min + down);
    reach.Include(caster.max + down);
    Rect window{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool behind = false;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? reach.max.x : reach.min.x, corner & 2 ? reach.max.y : reach.min.y,
                       corner & 4 ? reach.max.z : reach.min.z};
      const Vec4 clip = viewProjection * Vec4(point, 1);
      behind |= clip.w <= kNearestW;
      const Vec2 at = (Vec2(clip) / std::max(clip.w, kNearestW) * 0.5f + 0.5f) * Vec2(cells);
      window = {glm::min(window.min, at), glm::max(window.max, at)};
    }
    if (behind) {
      markAll();
      break;
    }
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(window.min)), glm::ivec2(0), cells);
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(window.max)), glm::ivec2(0), cells);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) marked[static_cast<std::size_t>(y * cells.x + x)] = true;
    }
  }

  // A run of cells in a row makes one rectangle, and no pixel is darkened twice.
  std::vector<Vec2> corners;
  const Vec2 toClip = 2.f / Vec2(cells);
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x;) {
      if (!marked[static_cast<std::size_t>(y * cells.x + x)]) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < cells.x && marked[static_cast<std::size_t>(y * cells.x + x)]) ++x;
      const Vec2 low = Vec2(first, y) * toClip - 1.f, high = Vec2(x, y + 1) * toClip - 1.f;
      for (const Vec2& corner : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)})
        corners.push_back(corner);
    }
  }
  return corners;
}

}  // namespace engine
