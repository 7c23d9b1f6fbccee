#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Camera;

/// What the last frame took. Triangles and draw calls are the meshes of the main pass, over all cameras.
struct DrawStats {
  int triangles = 0;
  int drawCalls = 0;
  int shadowTriangles = 0;
  int meshesHeld = 0;
};

/// Draws the running app's world. It only reads, so the game is the same without one, and one renderer may
/// serve many runs. An OpenGL ES 3 context must be current from its birth to its death.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Leaves the picture in the framebuffer that is bound, which needs no depth buffer and must not be
  /// multisampled. Afterwards that framebuffer is bound again, the viewport covers it, and depth test,
  /// culling, scissor and blending are off.
  void Draw(int width, int height);

  const DrawStats& Stats() const;

  /// Draws what stands over a camera's world, in two calls. With `Over::World`, after the camera's
  /// see-through surfaces with its picture and depth still bound, what the world may hide: the depth test is
  /// on, depth writes, culling and blending are off. With `Over::Picture`, the rest, over the finished
  /// picture when only one camera shows: the depth test is off. It may leave any state but another
  /// framebuffer, and answers rectangles of clip space that hold all it drew.
  enum class Over { World, Picture };
  std::function<std::vector<Rect>(const Camera&, Over)> overlay;
  /// Called once in a frame that a camera shows, while the driver draws the first camera's shadows: work
  /// that needs nothing of this frame's picture is done then instead of waiting for them. It may leave any
  /// state but another framebuffer.
  std::function<void()> meanwhile;

 private:
  class Passes;
  std::unique_ptr<Passes> _passes;
};

}  // namespace engine
