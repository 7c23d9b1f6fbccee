#pragma once

#include <functional>
#include <vector>

#include "engine/ui/layout/Box.h"

namespace engine {

class Camera;

/// A box as it shows at this moment, with all that its parents do to it.
struct ShownBox {
  Box* box = nullptr;
  Mat4 toCanvas{1};
  Vec2 size{0};
  /// The part of the canvas in which it can be seen.
  Rect window;
  float opacity = 1;
  bool greyed = false;

  /// On the canvas; empty when it is clipped away.
  Rect VisibleRect() const;
  /// The part of `VisibleRect` in which its graphics, or only its labels, paint something; empty when they
  /// paint nothing.
  Rect PaintedRect(bool onlyWords = false) const;
  /// The part of `VisibleRect` through which nothing drawn before it can be seen; empty unless it stands
  /// upright.
  Rect HidingRect() const;
  bool Contains(Vec2 canvasPoint) const;

 private:
  /// What holds a rectangle of the box's own coordinates on the canvas, within its window.
  Rect OnCanvas(const Rect& inBox) const;
};

/// Where a box paints, apart where its words are, and where it hides what was drawn before it; each is
/// empty when there is none.
struct Painted {
  const Box* box = nullptr;
  Rect all;
  Rect words;
  Rect hides;
};

/// The root of a screen. It is laid out for 1080 by 1920 units, or 1920 by 1080 in landscape, and grows in
/// one direction to fill a window of another shape. A disabled canvas is neither drawn nor hit. Its own
/// coordinates have their origin in its centre and y up.
class Canvas : public Component {
 public:
  /// The running canvases on the screen, or those in the world that show, from the back to the front. The
  /// screens stand in front of the world, and words must not run into each other: of the canvases in the
  /// world, one that would meet the words of the screens does not show, nor one whose words would meet
  /// anything that they paint, nor one that would meet a nearer one. The rest of what the screens paint is
  /// drawn over them. A `fleeting` one gives way to every other but those like it, and one that the world may
  /// hide, which is a part of it, gives way to none. Nor does one that holds an active `GuideSpot`: the rest
  /// give way to it, but for those that the world may hide, and it is drawn over them all.
  static std::vector<Canvas*> OnScreen();
  static std::vector<Canvas*> InWorld(const Camera& camera);
  /// Where the canvases on the screen paint, in pixels from the top left: one for each box that paints, in
  /// the order of drawing.
  static std::vector<Painted> ScreenCover();
  /// Both, for the main camera: the order in which a press meets them is the reverse.
  static std::vector<Canvas*> All();

  Vec2 Size() const;
  /// Every active box in the order of drawing.
  std::vector<ShownBox> ShownBoxes() const;
  /// The foremost box that takes a press on this pixel, or null.
  Box* BoxAt(Vec2 screenPoint) const;

  Vec2 FromScreen(Vec2 screenPoint) const;
  Vec2 ToScreen(Vec2 canvasPoint) const;
  Rect ToScreen(const Rect& canvasRect) const;
  /// In pixels from the top left, as `camera` sees it: the main one, unless another is given.
  Rect ToScreen(const Rect& canvasRect, const Camera* camera) const;
  /// To clip space; a canvas in the world needs the camera that sees it.
  Mat4 ToClip(const Camera* camera) const;
  float PixelsPerUnit() const;
  /// It is in the world, holds an active `GuideSpot`, and the screens take no press where any of those
  /// points, as the main camera sees them: it is drawn over the screens.
  bool IsOverScreens() const;

  /// A higher one is drawn over a lower one, and the overlay over all.
  int order = 0;

  bool inWorld = false;
  /// How many of its units make one unit of the world.
  float unitsPerWorldUnit = 100;
  /// Otherwise it lies in its object's x-y plane and is read looking along z.
  bool facesCamera = true;
  /// Otherwise it shows through whatever stands before it.
  bool hiddenByWorld = false;
  /// In the world, it comes and goes in a moment, such as an amount that flies up.
  bool fleeting = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Mat4 ToWorld(const Camera& camera) const;
  /// In pixels, all that it paints.
  Painted PaintedOnScreen(const Camera& camera) const;

  std::uint64_t _enabledAs = 0;
};

Canvas& AddCanvas(Parent parent, std::string name, int order = 0);
/// A screen of `size` units that stands in the world where its object does.
Canvas& AddWorldCanvas(Parent parent, std::string name, Vec3 localPosition, Vec2 size,
                       float unitsPerWorldUnit = 100);

}  // namespace engine
