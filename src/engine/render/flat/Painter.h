#pragma once

#include <memory>
#include <vector>

#include "engine/render/flat/Fonts.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

namespace engine {

/// Draws rounded shapes, pictures and letters on a plane, all in one batch. Needs a current OpenGL ES
/// context. Coordinates are those of the box being painted: its centre is the origin and y points up.
class Painter {
 public:
  /// Keeps the side of a line on which `dot(normal, point) <= offset`.
  struct Cut {
    Vec2 normal{0};
    float offset = 0;
  };

  struct Rounded {
    Rect rect;
    float radius = 0;
    Color top;
    Color bottom = top;
    /// The width of a blurred edge.
    float softness = 0;
    /// When not 0, only a rim of this width is drawn.
    float rim = 0;
  };

  Painter();
  ~Painter();

  void DrawRounded(const Rounded& shape);
  /// As large as fits in `rect` undistorted, unless `stretch`.
  void DrawPicture(const Sprite& sprite, const Rect& rect, Color tint, bool stretch = false);
  /// `grow` thickens the letter on every side, up to a fifth of `size`.
  void DrawLetter(char32_t character, Weight weight, Vec2 pen, float size, Color color, float grow = 0);
  /// Sends what was drawn to the bound framebuffer, unless a kept picture is begun.
  void Flush();
  /// Until `EndKept`, what is drawn goes into a picture of `width` by `height` pixels that is kept from frame
  /// to frame and drawn into again only where its shapes differ from the last time.
  void BeginKept(int width, int height);
  /// Brings the kept picture up to date.
  void EndKept();
  /// Lays the kept picture over the bound framebuffer, which must be as large.
  void LayKept();
  /// Where in clip space the shapes drawn since the last call fell, one rectangle each.
  std::vector<Rect> TakeReach();

  /// From the box to the plane, and from the plane to clip space.
  Mat4 toPlane{1};
  Mat4 toClip{1};
  /// On the plane.
  Rect window;
  /// In the box.
  std::vector<Cut> cuts;
  float opacity = 1;
  bool grey = false;
  /// Decides how finely pictures are drawn.
  float pixelsPerUnit = 1;
  bool depthTest = false;

 private:
  struct Batch;
  std::unique_ptr<Batch> _batch;
};

}  // namespace engine
