#pragma once

#include <vector>

#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/MarkedCells.h"

namespace engine {

/// Draws into the marked cells of the bound framebuffer. A blit of each part would do as much, but the
/// software driver finishes all that it was drawing before every blit.
class CellCopy {
 public:
  /// Copies the depths, and the colours when there are some, pixel for pixel.
  void Copy(const MarkedCells& cells, const gl::Texture& depths, const gl::Texture* colors = nullptr);
  /// Draws the colours into the cells, with the blending that is set, and leaves the depths.
  void Lay(const MarkedCells& cells, const gl::Texture& colors);
  /// Covers the rectangles that the cells give, with the program in use.
  void Cover(const std::vector<Vec2>& corners);

 private:
  gl::Program _withColors{"copy"};
  gl::Program _depthsOnly{"copy", {"DEPTH_ONLY"}};
  gl::Program _colorsOnly{"copy", {"COLOR_ONLY"}};
  gl::VertexArray _cells;
  gl::Buffer _corners{gl::Buffer::Kind::Vertices, gl::Buffer::Usage::EveryFrame};
};

}  // namespace engine
