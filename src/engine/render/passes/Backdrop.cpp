#include "engine/render/passes/Backdrop.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

/// A view that has just changed will probably change again, as it does under a panning finger.
constexpr int kCalmFramesBeforeKeeping = 2;
constexpr int kDepthUnit = 1;
constexpr int kSunUnit = 2;
constexpr int kStillMapUnit = 3;
constexpr int kWholeMapUnit = 4;
/// The side of the squares in which the view is marked for shadows of what moves.
constexpr int kCellPixels = 32;
/// Below this a sun throws shadows too long to follow.
constexpr float kLowestSun = 0.05f;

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
  // Kept shadows change once, when something still changes; only a view or a light may go on changing.
  Setting steady = setting;
  if (_setting) steady.stillShadows = _setting->stillShadows;
  _calmFrames = _setting == steady ? _calmFrames + 1 : 0;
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

void Backdrop::Restore(const MarkedCells& cells) { _copy.Copy(cells, _kept->Depths(), &_kept->Picture()); }

void Backdrop::ShadeMoving(const ShadowMap& shadows, const CameraView& view, Vec3 toSun, float lowest,
                           bool soft, MarkedCells& drawnOver) {
  const MarkedCells cells = UnderMoving(shadows, view.viewProjection, toSun, lowest);
  drawnOver |= cells;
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
  program.Set("uSunParts", kSunUnit);
  program.Set("uStillMap", kStillMapUnit);
  program.Set("uWholeMap", kWholeMapUnit);
  _kept->Depths().Bind(kDepthUnit);
  _kept->SecondPicture().Bind(kSunUnit);
  shadows.still->Bind(kStillMapUnit);
  shadows.depth->Bind(kWholeMapUnit);

  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
  glBlendFunc(GL_ONE, GL_ONE);
  _copy.Cover(corners);
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

MarkedCells Backdrop::UnderMoving(const ShadowMap& shadows, const Mat4& viewProjection, Vec3 toSun,
                                  float lowest) const {
  MarkedCells cells(_kept->Width(), _kept->Height(), kCellPixels);
  for (const Bounds& caster : shadows.moving) {
    if (toSun.y < kLowestSun) {
      cells.MarkAll();
      break;
    }
    // The caster, and how far its shadow can reach down along the light.
    Bounds reach = caster;
    const Vec3 down = -toSun * (std::max(caster.max.y - lowest, 0.f) / toSun.y);
    reach.Include(caster.min + down);
    reach.Include(caster.max + down);
    cells.Mark(reach, viewProjection);
  }
  return cells;
}

}  // namespace engine
