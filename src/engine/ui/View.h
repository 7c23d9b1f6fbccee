#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/flat/Painter.h"

namespace engine {

class Camera;
class Canvas;

/// Draws all that the running app shows: the world, the screens in it and the screens over it.
/// Needs a current OpenGL ES context, and changes nothing in the game.
class View {
 public:
  View();

  /// Into the bound framebuffer, at the size of the `Screen`.
  void Draw();
  const Renderer& World() const { return _renderer; }

 private:
  /// Brings the kept picture of the screens over the world up to date, once a frame.
  void DrawScreen();
  void DrawCanvases(const std::vector<Canvas*>& canvases, const Camera* camera);
  void DrawCanvas(const Canvas& canvas, const Camera* camera);

  Renderer _renderer;
  Painter _painter;
  bool _screenDrawn = false;
  /// The canvases in the world that show to the camera drawn last.
  const Camera* _shownFor = nullptr;
  std::vector<Canvas*> _shownInWorld;
  /// The guides in the world that the main camera shows over the screens.
  std::vector<Canvas*> _overScreens;
};

}  // namespace engine
