#include "engine/render/passes/ShadowPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/render/Frustum.h"

namespace engine {
namespace {

constexpr float kTurnStepRadians = 0.2618f;
constexpr float kReceiverMargin = 0.05f;
constexpr float kSlopeBias = 1.2f;
constexpr float kConstantBias = 4;
/// How far beside its caster a shadow may darken a surface: the soft edge, the filter and the lift.
constexpr float kReachTexels = 3;
/// The side of the squares in which the map is marked where something moved.
constexpr int kCellTexels = 32;

/// Looks along the sunlight, and is turned with the camera so that a tall view wastes little of the map.
Mat4 SunSpace(Vec3 toSun, Vec3 cameraRight) {
  const Vec3 z = -toSun;
  const Vec3 level = glm::normalize(glm::cross(std::abs(z.y) > 0.99f ? kForward : kUp, z));
  const Vec3 upright = glm::cross(z, level);
  const float exact = std::atan2(glm::dot(cameraRight, upright), glm::dot(cameraRight, level));
  const float turn = std::round(exact / kTurnStepRadians) * kTurnStepRadians;
  const Vec3 x = level * std::cos(turn) + upright * std::sin(turn);
  return Mat4(glm::transpose(glm::mat3(x, glm::cross(z, x), z)));
}

bool CanShade(const Bounds& caster, const Bounds& receivers) {
  return caster.max.x >= receivers.min.x && caster.min.x <= receivers.max.x &&
         caster.max.y >= receivers.min.y && caster.min.y <= receivers.max.y &&
         caster.min.z <= receivers.max.z;
}

/// The part of the sun's space where shadows can be seen, stretched towards the sun to hold their casters.
Bounds NeededRegion(const CameraView& view, const Mat4& toSunSpace, const std::vector<DrawItem>& all,
                    std::span<const DrawItem* const> visible) {
  Bounds receivers;
  for (const DrawItem* item : visible) {
    if (item->material->receivesShadow && !item->material->unlit) receivers.Include(item->bounds);
  }
  if (receivers.IsEmpty()) return {};
  receivers = {receivers.min - kReceiverMargin, receivers.max + kReceiverMargin};
  const Bounds seen = Frustum(view.shadowedViewProjection).Overlap(receivers, toSunSpace);

  Bounds casters;
  for (const DrawItem& item : all) {
    if (!item.castsShadow) continue;
    if (const Bounds box = item.bounds.Transformed(toSunSpace); CanShade(box, seen)) casters.Include(box);
  }
  if (casters.IsEmpty()) return {};
  return {Vec3(glm::max(Vec2(seen.min), Vec2(casters.min)), casters.min.z),
          Vec3(glm::min(Vec2(seen.max), Vec2(casters.max)), seen.max.z)};
}

/// The texels of a map of that many on a side that the boxes may touch, within its empty border.
PixelRect TexelsOf(std::span<const Bounds> boxes, const Mat4& toClip, int texels) {
  constexpr float kGrowTexels = 2;
  // The sun's projection is parallel: every box is in front of it.
  Rect clip{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Bounds& box : boxes) {
    const Rect one = ClipRectOf(box, toClip).value_or(Rect{Vec2(-1), Vec2(1)});
    clip = {glm::min(clip.min, one.min), glm::max(clip.max, one.max)};
  }
  const PixelRect pixels = PixelsOf(clip, glm::ivec2(texels), kGrowTexels);
  return {glm::max(pixels.min, glm::ivec2(1)), glm::min(pixels.max, glm::ivec2(texels - 1))};
}

/// Takes the box to the cube from 0 to 1.
Mat4 ToUnitCube(const Bounds& box) { return glm::translate(glm::scale(Mat4(1), 1.f / box.Size()), -box.min); }

}  // namespace

std::optional<ShadowMap> ShadowPass::Draw(const CameraView& view, Vec3 toSun,
                                          const std::vector<DrawItem>& all,
                                          std::span<const DrawItem* const> visible, int texels) {
  const Mat4 toSunSpace = SunSpace(toSun, view.rotation * kRight);
  const Bounds needed = NeededRegion(view, toSunSpace, all, visible);
  if (needed.IsEmpty()) {
    _still = StillItems(StillItems::Watch::Shape);
    _region = {};
    return std::nullopt;
  }

  bool changed = std::exchange(_toSunSpace, toSunSpace) != toSunSpace;
  changed |= _region.Cover(needed, texels);
  if (!_stillMap || _stillMap->Width() != texels) {
    _stillMap.emplace(texels, texels, gl::Framebuffer::Kind::Depth);
    _wholeMap.emplace(texels, texels, gl::Framebuffer::Kind::Depth);
    changed = true;
  }

  const Bounds& box = _region.Box();
  std::vector<const DrawItem*> casters;
  for (const DrawItem& item : all) {
    if (item.castsShadow && CanShade(item.bounds.Transformed(toSunSpace), box)) casters.push_back(&item);
  }
  const StillItems::Work work = _still.Sort(casters, changed);

  if (work.wipe || !work.keep.empty()) ++_stillRevision;
  ShadowMap map{.depth = &_wholeMap->Picture(),
                .still = &_stillMap->Picture(),
                .stillRevision = _stillRevision,
                .fromWorld = ToUnitCube(box) * toSunSpace,
                .texelSize = std::max(box.Size().x, box.Size().y) / static_cast<float>(texels)};
  const float reach = kReachTexels * map.texelSize;
  const auto grown = [reach](const Bounds& box) { return Bounds{box.min - reach, box.max + reach}; };
  for (const DrawItem* caster : work.moving) map.moving.push_back(grown(caster->bounds));
  const Mat4 toClip = glm::inverse(ToUnitCube({Vec3(-1), Vec3(1)})) * map.fromWorld;
  _program.Use();
  _program.Set("uViewProjection", toClip);
  const bool stillChanges = work.wipe || !work.keep.empty();
  // When only some casters changed, the still map is drawn again where they were and are.
  std::optional<PixelRect> part;
  if (stillChanges && !changed) {
    map.stillChangedFor.emplace();
    for (const Bounds& box : work.touched) map.stillChangedFor->push_back(grown(box));
    part = TexelsOf(*map.stillChangedFor, toClip, texels);
  }
  if (stillChanges) {
    _stillMap->Bind();
    if (part && work.wipe) {
      std::vector<const DrawItem*> near;
      for (const DrawItem* caster : work.keep) {
        if (TexelsOf({&caster->bounds, 1}, toClip, texels).Overlaps(*part)) near.push_back(caster);
      }
      glEnable(GL_SCISSOR_TEST);
      glScissor(part->min.x, part->min.y, part->max.x - part->min.x, part->max.y - part->min.y);
      glClear(GL_DEPTH_BUFFER_BIT);
      map.triangles += DrawCasters(near, toSun, part);
    } else {
      if (work.wipe) glClear(GL_DEPTH_BUFFER_BIT);
      map.triangles += DrawCasters(work.keep, toSun);
    }
  }
  // The whole map differs from the still one only where something moved in the last frame, and where the
  // still one changed.
  _wholeMap->Bind();
  if ((stillChanges && !part) || !_movedOver.Matches(texels, texels)) {
    _stillMap->CopyToBound();
  } else {
    if (part) {
      const Vec2 toClipScale = 2.f / Vec2(static_cast<float>(texels));
      _movedOver.Mark(Rect{Vec2(part->min) * toClipScale - 1.f, Vec2(part->max) * toClipScale - 1.f});
    }
    _copy.Copy(_movedOver, _stillMap->Picture());
  }
  _movedOver = MarkedCells(texels, texels, kCellTexels);
  for (const DrawItem* caster : work.moving) _movedOver.Mark(caster->bounds, toClip);
  _program.Use();
  map.triangles += DrawCasters(work.moving, toSun);
  return map;
}

int ShadowPass::DrawCasters(std::span<const DrawItem* const> casters, Vec3 toSun,
                            const std::optional<PixelRect>& within) {
  // An empty border makes all that lies beyond the map sunlit.
  glEnable(GL_SCISSOR_TEST);
  if (within) {
    glScissor(within->min.x, within->min.y, within->max.x - within->min.x, within->max.y - within->min.y);
  } else {
    glScissor(1, 1, _wholeMap->Width() - 2, _wholeMap->Height() - 2);
  }
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kConstantBias);
  // Casters that have a stand-in for their shadow draw that.
  _standIns.clear();
  _standIns.reserve(casters.size());
  std::vector<const DrawItem*> drawn;
  drawn.reserve(casters.size());
  for (const DrawItem* caster : casters) {
    if (!(*caster->mesh)->shadow) {
      drawn.push_back(caster);
      continue;
    }
    _standIns.push_back(*caster);
    _standIns.back().mesh = &(*caster->mesh)->shadow;
    drawn.push_back(&_standIns.back());
  }
  int triangles = 0;
  for (const MeshBatch& batch : _batcher.Prepare(drawn, -toSun)) {
    _batcher.Draw(batch);
    triangles += batch.TriangleCount();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  return triangles;
}

}  // namespace engine
