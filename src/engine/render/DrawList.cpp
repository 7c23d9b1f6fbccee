/*
 * Gathers the meshes, particles and billboards for one camera into a flat list of items. Begin
 * empties the list and stores the camera's axes, so it must come before AddBillboard, which builds
 * its matrices from them. Additions go through Push, which drops what has no extent and fills in
 * the plain material. Items hold pointers to the caller's mesh pointer and material, which must
 * outlive their use.
 */
#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

constexpr int kBillboardSide = 64;

/// `point` runs from -1 to 1 across the picture.
float Coverage(Billboard picture, Vec2 point) {
  const float radius = glm::length(point);
  switch (picture) {
    case Billboard::Soft: return 1 - glm::smoothstep(0.1f, 1.f, radius);
    case Billboard::Disc: return 1 - glm::smoothstep(0.88f, 0.97f, radius);
    case Billboard::Ring: return 1 - glm::smoothstep(0.05f, 0.12f, std::abs(radius - 0.85f));
    case Billboard::Sparkle: break;
  }
  // A star with four points: the sum is 1 at the tip (1, 0) and also at (0.25, 0.25), but 1.41 at
  // (0.5, 0.5), which is left clear.
  return 1 - glm::smoothstep(0.9f, 1.08f, std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y)));
}

MaterialPtr BillboardMaterial(Billboard picture) {
  // White throughout, with the shape in alpha alone, so the tint sets the colour.
  const auto colorAt = [picture](Vec2 uv) { return Color{1, 1, 1, Coverage(picture, uv * 2.f - 1.f)}; };
  return MakeMaterial({.unlit = true,
                       .blend = Blend::Alpha,
                       .texture = Texture::Paint(kBillboardSide, kBillboardSide, colorAt, false),
                       .order = 1});
}

}  // namespace

DrawList::DrawList() : _square(MeshBuilder().Panel({0, 0, 0}, {1, 1}, kWhite).Build()) {
  // The order must match the enum, whose values index this vector in AddBillboard.
  for (const Billboard picture : {Billboard::Soft, Billboard::Disc, Billboard::Sparkle, Billboard::Ring}) {
    _billboards.push_back(BillboardMaterial(picture));
  }
}

void DrawList::Begin(Quat cameraRotation) {
  _items.clear();
  _camera = glm::mat3_cast(cameraRotation);
}

void DrawList::Add(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& matrix, Color tint,
                   const void* identity) {
  if (DrawItem* item = Push(mesh, material, matrix, tint)) {
    item->identity = identity;
    // Reads the item's material, not the argument, which may be null. The item pointer holds only
    // until the next Push, which may move the vector.
    item->castsShadow = item->material->castsShadow && item->material->blend == Blend::Opaque;
  }
}

void DrawList::AddParticle(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& matrix, Color tint) {
  Push(mesh, material, matrix, tint);
}

void DrawList::AddBillboard(Billboard picture, const MaterialPtr& material, Vec3 centre, float size,
                            float rollDegrees, Color tint) {
  // Rolls the camera's right and up axes within the picture plane: at 90 degrees the square's x
  // axis lies along the camera's up.
  const float cosine = size * std::cos(glm::radians(rollDegrees));
  const float sine = size * std::sin(glm::radians(rollDegrees));
  const Mat4 matrix(Vec4(_camera[0] * cosine + _camera[1] * sine, 0),
                    Vec4(_camera[1] * cosine - _camera[0] * sine, 0), Vec4(_camera[2] * size, 0),
                    Vec4(centre, 1));
  Push(_square, material ? material : _billboards[static_cast<std::size_t>(picture)], matrix, tint);
}

DrawItem* DrawList::Push(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& matrix, Color tint) {
  if (!mesh || mesh->TriangleCount() == 0) return nullptr;
  const Bounds bounds = mesh->LocalBounds().Transformed(matrix);
  // A matrix that shrinks the mesh to a point leaves nothing to draw.
  if (bounds.Size() == Vec3(0)) return nullptr;
  _items.push_back({&mesh, material ? material.get() : &_plain, matrix, tint, bounds});
  return &_items.back();
}

}  // namespace engine
