#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/passes/Batcher.h"
#include "engine/render/passes/CameraView.h"
#include "engine/render/passes/CellCopy.h"
#include "engine/render/passes/MarkedCells.h"
#include "engine/render/passes/ShadowRegion.h"
#include "engine/render/passes/StillItems.h"

namespace engine {

struct ShadowMap {
  const gl::Texture* depth = nullptr;
  /// The same without the shadows of what moves. It changes when its revision does.
  const gl::Texture* still = nullptr;
  unsigned stillRevision = 0;
  /// From the world to the texture's coordinates and depth.
  Mat4 fromWorld{1};
  /// The width of a texel in the world.
  float texelSize = 0;
  /// How many were drawn into it in this frame.
  int triangles = 0;
  /// The boxes of what moves, in the world, grown by the reach of their soft shadows.
  std::vector<Bounds> moving;
  /// When the still map changed in this frame about some casters alone, their boxes as above: where they
  /// were, and where they are kept now. Nothing when it changed as a whole.
  std::optional<std::vector<Bounds>> stillChangedFor;

  /// A surface looks up its shadow this far above itself, or it would shade itself in stripes.
  float Lift() const { return texelSize * 0.9f; }
};

/// Draws one camera's shadow map, fitted to what the camera sees.
class ShadowPass {
 public:
  explicit ShadowPass(Batcher& batcher) : _batcher(batcher) {}

  /// Nothing when no shadow falls in view. Leaves a framebuffer of its own bound.
  std::optional<ShadowMap> Draw(const CameraView& view, Vec3 toSun, const std::vector<DrawItem>& all,
                                std::span<const DrawItem* const> visible, int texels);

 private:
  /// Within the border, or within `within`, which lies inside it.
  int DrawCasters(std::span<const DrawItem* const> casters, Vec3 toSun,
                  const std::optional<PixelRect>& within = std::nullopt);

  Batcher& _batcher;
  gl::Program _program{"shadow"};
  std::optional<gl::Framebuffer> _stillMap;
  std::optional<gl::Framebuffer> _wholeMap;
  Mat4 _toSunSpace{0};
  ShadowRegion _region;
  unsigned _stillRevision = 0;
  StillItems _still{StillItems::Watch::Shape};
  /// Copies of the casters that draw a stand-in, for one call.
  std::vector<DrawItem> _standIns;
  CellCopy _copy;
  /// Where the casters that move were drawn in the last frame.
  MarkedCells _movedOver;
};

}  // namespace engine
