#pragma once

#include "engine/render/Sky.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/CameraView.h"

namespace engine {

/// Paints the sky's gradient wherever nothing opaque was drawn, over a picture cleared to its horizon.
class SkyPass {
 public:
  void Draw(const Sky& sky, const CameraView& view) const;

 private:
  gl::Program _program{"sky"};
  gl::VertexArray _noVertices;
};

}  // namespace engine
