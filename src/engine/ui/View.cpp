/*
 * Draws a frame by combining the renderer's world with the canvases. The renderer calls back into
 * View for the canvases each camera sees, and may run DrawScreen through `meanwhile` while it
 * works. Draw then lays the kept screen picture over the world, and last come the main camera's
 * canvases that belong over the screens. All canvases go through one Painter, whose state is set
 * before each box.
 */
#include "engine/ui/View.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

/// How far a shadow or an outline may reach out of its box.
constexpr float kOverhang = 60;

}  // namespace

// Both callbacks hold `this`, so a View must stay at the address where it was constructed.
View::View() {
  _renderer.overlay = [this](const Camera& camera, Renderer::Over over) {
    // Each camera is asked twice, and which canvases show is the same both times.
    if (_shownFor != &camera) {
      _shownFor = &camera;
      _shownInWorld = Canvas::InWorld(camera);
      if (&camera == Camera::Main()) {
        // Canvases moved to `_overScreens` leave the camera's own list, so they are drawn once,
        // after the screens, and not in the world as well.
        std::erase_if(_shownInWorld, [this](Canvas* canvas) {
          if (!canvas->IsOverScreens()) return false;
          _overScreens.push_back(canvas);
          return true;
        });
      }
    }
    // Filtered as a copy, because the camera's other pass needs the canvases dropped here. The
    // World pass keeps those with `hiddenByWorld` set, the other pass those without it.
    std::vector<Canvas*> canvases = _shownInWorld;
    std::erase_if(canvases, [&](const Canvas* canvas) {
      return canvas->hiddenByWorld != (over == Renderer::Over::World);
    });
    // Discards any reach left from earlier drawing, so that the value returned covers just these
    // canvases.
    _painter.TakeReach();
    DrawCanvases(canvases, &camera);
    return _painter.TakeReach();
  };
  _renderer.meanwhile = [this] { DrawScreen(); };
}

void View::Draw() {
  const glm::ivec2 size = Screen::Current().size;
  _screenDrawn = false;
  // Forgetting the camera makes the overlay look its canvases up afresh each frame, even when the
  // same camera draws first again.
  _shownFor = nullptr;
  _overScreens.clear();
  _renderer.Draw(size.x, size.y);
  // Does nothing if the renderer already ran `meanwhile`; otherwise the kept picture is made here,
  // before LayKept needs it.
  DrawScreen();
  _painter.LayKept();
  if (!_overScreens.empty()) {
    DrawCanvases(_overScreens, Camera::Main());
    _painter.TakeReach();
  }
}

void View::DrawScreen() {
  if (std::exchange(_screenDrawn, true)) return;
  // The screen changes little from frame to frame, and the software driver pays for every pixel it blends.
  const glm::ivec2 size = Screen::Current().size;
  _painter.BeginKept(size.x, size.y);
  DrawCanvases(Canvas::OnScreen(), nullptr);
  _painter.EndKept();
}

void View::DrawCanvases(const std::vector<Canvas*>& canvases, const Camera* camera) {
  for (const Canvas* canvas : canvases) {
    const bool depthTest = camera && canvas->hiddenByWorld;
    // What is queued was meant for the old depth setting, so it must go out before the setting
    // changes.
    if (depthTest != _painter.depthTest) _painter.Flush();
    _painter.depthTest = depthTest;
    DrawCanvas(*canvas, camera);
  }
  _painter.Flush();
}

void View::DrawCanvas(const Canvas& canvas, const Camera* camera) {
  _painter.toClip = canvas.ToClip(camera);
  _painter.pixelsPerUnit = canvas.PixelsPerUnit();
  for (const ShownBox& shown : canvas.ShownBoxes()) {
    // Skips boxes that are fully transparent or out of their window. The size is enlarged for the
    // test so that a shadow or outline still shows when its box is just past the edge.
    if (shown.opacity <= 0 || BoundsOf(shown.toCanvas, shown.size + kOverhang).Within(shown.window).IsEmpty())
      continue;
    _painter.toPlane = shown.toCanvas;
    _painter.window = shown.window;
    _painter.opacity = shown.opacity;
    _painter.grey = shown.greyed;
    for (const auto& component : shown.box->Owner().Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->IsEnabled()) graphic->Draw(_painter, shown.size);
    }
  }
}

}  // namespace engine
