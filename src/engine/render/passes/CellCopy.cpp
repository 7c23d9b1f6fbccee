/*
 * Draws into the marked cells of the bound framebuffer as a single batch of triangles. Both entry
 * points turn the cells into corners in clip space, return before touching any GL state when there
 * are none, set up a program with its textures, and leave the upload and the draw call to `Cover`.
 */
#include "engine/render/passes/CellCopy.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kDepthUnit = 0;
constexpr int kColorUnit = 1;

}  // namespace

void CellCopy::Copy(const MarkedCells& cells, const gl::Texture& depths, const gl::Texture* colors) {
  const std::vector<Vec2> corners = cells.Triangles();
  if (corners.empty()) return;
  const gl::Program& program = colors ? _withColors : _depthsOnly;
  program.Use();
  program.Set("uDepths", kDepthUnit);
  depths.Bind(kDepthUnit);
  if (colors) {
    program.Set("uColors", kColorUnit);
    colors->Bind(kColorUnit);
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // GL writes no depths while the depth test is off, so it stays on and lets every pixel pass.
  glDepthFunc(GL_ALWAYS);
  Cover(corners);
  glDepthFunc(GL_LEQUAL);
}

void CellCopy::Lay(const MarkedCells& cells, const gl::Texture& colors) {
  const std::vector<Vec2> corners = cells.Triangles();
  if (corners.empty()) return;
  _colorsOnly.Use();
  _colorsOnly.Set("uColors", kColorUnit);
  colors.Bind(kColorUnit);
  glDisable(GL_CULL_FACE);
  Cover(corners);
}

void CellCopy::Cover(const std::vector<Vec2>& corners) {
  _cells.Bind();
  _corners.Upload(corners);
  _cells.Feed({.location = 0, .components = 2, .stride = sizeof(Vec2)});
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glBindVertexArray(0);
}

}  // namespace engine
