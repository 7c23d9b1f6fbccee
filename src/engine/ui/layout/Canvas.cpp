/*
 * Turns a tree of boxes into flat lists and converts between canvas units, the world and pixels.
 * ShownBoxes walks the tree and yields boxes with their matrix, clip window and opacity, and the
 * cover and hit tests read that list. ToClip is the one mapping behind both ToScreen and
 * FromScreen. OnScreen and InWorld choose and order the active canvases; InWorld also leaves out
 * those that would crowd others or the screen canvases, so its result depends on what those paint
 * now.
 */
#include "engine/ui/layout/Canvas.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/ui/controls/PointerRouter.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/GuideSpot.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float kShortSide = 1080;
constexpr float kLongSide = 1920;
const Rect kEverywhere{Vec2{-1e6f}, Vec2{1e6f}};

float ScreenScale() {
  const Screen& screen = Screen::Current();
  const bool portrait = screen.orientation == Orientation::Portrait;
  const Vec2 scales = screen.size / (portrait ? Vec2{kShortSide, kLongSide} : Vec2{kLongSide, kShortSide});
  // The smaller ratio wins, so the reference area fits: a landscape screen of 2400 by 1080 gives
  // 1.25 and 1, hence 1, and the canvas becomes 2400 units wide.
  return std::min(scales.x, scales.y);
}

// A parent goes in before its children, so the list runs from back to front. A floating box is set
// aside with everything below it and gets a window without practical bounds, which frees it from
// the clipping of its parents.
void Collect(const ShownBox& shown, std::vector<ShownBox>& all, std::vector<ShownBox>& floating) {
  all.push_back(shown);
  const Rect window = shown.box->clips ? shown.VisibleRect() : shown.window;
  for (const auto& [box, centre, size] : PlaceChildren(*shown.box, shown.size)) {
    const ShownBox child{box,
                         shown.toCanvas * box->ToParent(centre, size),
                         size,
                         box->floats ? kEverywhere : window,
                         shown.opacity * box->opacity,
                         shown.greyed || box->greyed};
    box->floats ? floating.push_back(child) : Collect(child, all, floating);
  }
}

/// The canvases that hold an active guide.
std::vector<const Canvas*> Guiding() {
  std::vector<const Canvas*> canvases;
  for (const GuideSpot* spot : ActiveSet<GuideSpot>::All())
    canvases.push_back(spot->Owner().FindAbove<Canvas>());
  return canvases;
}

std::vector<const Graphic*> GraphicsOf(const Box& box) {
  std::vector<const Graphic*> graphics;
  for (const auto& component : box.Owner().Components()) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) graphics.push_back(graphic);
  }
  return graphics;
}

}  // namespace

Rect ShownBox::VisibleRect() const { return BoundsOf(toCanvas, size).Within(window); }

Rect ShownBox::PaintedRect(bool onlyWords) const {
  Rect painted;
  if (opacity <= 0) return painted;
  for (const Graphic* graphic : GraphicsOf(*box)) {
    if (!graphic->Shows() || (onlyWords && !dynamic_cast<const Label*>(graphic))) continue;
    painted = painted.With(OnCanvas(graphic->Covers(size)));
  }
  return painted;
}

Rect ShownBox::HidingRect() const {
  // Turned other than by a quarter, its rectangle would no longer be upright.
  const bool upright = std::abs(toCanvas[0].y) < 1e-4f && std::abs(toCanvas[1].x) < 1e-4f;
  Rect hiding;
  if (!upright || opacity <= 0) return hiding;
  const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; };
  for (const Graphic* graphic : GraphicsOf(*box)) {
    const Rect rect = OnCanvas(graphic->Hides(size, opacity));
    // Keeps the largest one and not their union, whose bounds could take in ground that neither
    // hides.
    if (area(rect) > area(hiding)) hiding = rect;
  }
  return hiding;
}

Rect ShownBox::OnCanvas(const Rect& inBox) const {
  if (inBox.IsEmpty()) return {};
  // The matrix expects the centre as origin, so it is moved to the centre of the part first.
  return BoundsOf(glm::translate(toCanvas, Vec3{inBox.Centre(), 0}), inBox.Size()).Within(window);
}

bool ShownBox::Contains(Vec2 canvasPoint) const {
  if (!VisibleRect().Contains(canvasPoint)) return false;
  // The bounds of a turned box take in more than the box: a square of 100 turned by 45 degrees has
  // bounds of 141. So the point is tested again in the box's own coordinates.
  const Vec2 inBox = glm::inverse(glm::mat2(toCanvas)) * (canvasPoint - Vec2{toCanvas[3]});
  return Rect::Around(Vec2{0}, size).Contains(inBox);
}

Canvas& AddCanvas(Parent parent, std::string name, int order) {
  auto& canvas = AddBox(parent, std::move(name)).Owner().Add<Canvas>();
  canvas.order = order;
  return canvas;
}

Canvas& AddWorldCanvas(Parent parent, std::string name, Vec3 localPosition, Vec2 size,
                       float unitsPerWorldUnit) {
  Canvas& canvas = AddCanvas(parent, std::move(name));
  canvas.inWorld = true;
  canvas.unitsPerWorldUnit = unitsPerWorldUnit;
  canvas.Owner().SetLocalPosition(localPosition).Get<Box>().Sized(size.x, size.y);
  return canvas;
}

void Canvas::OnEnable() {
  // Numbered when first enabled and kept after that, so hiding and showing a canvas does not
  // change its place among equals.
  if (_enabledAs == 0) _enabledAs = Slot<Stage>().NextBuildOrder();
  Slot<PointerRouter>();
  ActiveSet<Canvas>::Add(*this);
}

void Canvas::OnDisable() { ActiveSet<Canvas>::Remove(*this); }

std::vector<Canvas*> Canvas::OnScreen() {
  std::vector<Canvas*> canvases = ActiveSet<Canvas>::All();
  std::erase_if(canvases, [](const Canvas* canvas) { return canvas->inWorld; });
  std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
    return std::tuple{canvas->Owner().IsOverlay(), canvas->order, canvas->_enabledAs};
  });
  return canvases;
}

std::vector<Canvas*> Canvas::InWorld(const Camera& camera) {
  const auto depthOf = [&](const Canvas* canvas) {
    return glm::dot(canvas->Owner().Position() - camera.Owner().Position(), camera.Owner().Forward());
  };
  std::vector<Canvas*> canvases = ActiveSet<Canvas>::All();
  std::erase_if(canvases, [&](const Canvas* canvas) {
    return !canvas->inWorld || !camera.Sees(canvas->Owner().Layer()) || depthOf(canvas) <= 0;
  });
  const std::vector<const Canvas*> guiding = Guiding();
  const auto guides = [&](const Canvas* canvas) {
    return std::ranges::find(guiding, canvas) != guiding.end();
  };
  // Those that never give way first, then the nearer before the farther.
  std::ranges::sort(canvases, {}, [&](const Canvas* canvas) {
    // False sorts before true, so guides lead, then canvases hidden by the world, then lasting
    // ones before fleeting ones.
    return std::tuple{!guides(canvas), !canvas->hiddenByWorld, canvas->fleeting, depthOf(canvas),
                      canvas->_enabledAs};
  });
  const std::vector<Painted> cover = ScreenCover();
  struct Taken {
    Rect rect;
    bool fleeting = false;
  };
  std::vector<Taken> taken;
  // Must run in the order above, since `taken` holds the canvases kept so far and the later one
  // gives way.
  std::erase_if(canvases, [&](const Canvas* canvas) {
    const Painted painted = canvas->PaintedOnScreen(camera);
    if (painted.all.IsEmpty()) return false;
    if (!canvas->hiddenByWorld && !guides(canvas)) {
      const auto under = [&](const Painted& over) {
        // Plates may overlap; a canvas gives way when its words or those of the screen would be
        // touched.
        return painted.all.Meets(over.words) || painted.words.Meets(over.all);
      };
      const auto crowds = [&](const Taken& other) {
        return !(canvas->fleeting && other.fleeting) && painted.all.Meets(other.rect);
      };
      if (std::ranges::any_of(cover, under) || std::ranges::any_of(taken, crowds)) return true;
    }
    // Guides and canvases hidden by the world skip the tests but still claim their room.
    taken.push_back({painted.all, canvas->fleeting});
    return false;
  });
  std::ranges::sort(canvases, {}, [&](const Canvas* canvas) {
    // Among equals the farther come first, so that the nearer are painted over them.
    return std::tuple{!canvas->hiddenByWorld, guides(canvas), canvas->order, -depthOf(canvas),
                      canvas->_enabledAs};
  });
  return canvases;
}

std::vector<Painted> Canvas::ScreenCover() {
  std::vector<Painted> cover;
  for (const Canvas* canvas : OnScreen()) {
    for (const ShownBox& shown : canvas->ShownBoxes()) {
      const Rect all = shown.PaintedRect();
      if (all.IsEmpty()) continue;
      const Rect words = shown.PaintedRect(true), hides = shown.HidingRect();
      // An empty rectangle must stay as it is, since ToScreen takes the bounds of its corners and
      // could give it an area.
      cover.push_back({shown.box, canvas->ToScreen(all), words.IsEmpty() ? words : canvas->ToScreen(words),
                       hides.IsEmpty() ? hides : canvas->ToScreen(hides)});
    }
  }
  return cover;
}

Painted Canvas::PaintedOnScreen(const Camera& camera) const {
  Painted painted;
  for (const ShownBox& shown : ShownBoxes()) {
    painted.all = painted.all.With(shown.PaintedRect());
    painted.words = painted.words.With(shown.PaintedRect(true));
  }
  for (Rect* rect : {&painted.all, &painted.words}) {
    if (!rect->IsEmpty()) *rect = ToScreen(*rect, &camera);
  }
  return painted;
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> canvases;
  if (const Camera* camera = Camera::Main()) canvases = InWorld(*camera);
  std::ranges::copy(OnScreen(), std::back_inserter(canvases));
  return canvases;
}

Vec2 Canvas::Size() const {
  // In the world it reads the box's own size, as Box::Size asks the canvas and would come back
  // here without end.
  return inWorld ? Owner().Get<Box>().OwnSize() : Screen::Current().size / ScreenScale();
}

std::vector<ShownBox> Canvas::ShownBoxes() const {
  Box& root = Owner().Get<Box>();
  const Rect window = inWorld ? kEverywhere : Rect::Around(Vec2{0}, Size());
  std::vector<ShownBox> all, floating{{&root, Mat4{1}, Size(), window, root.opacity, root.greyed}};
  // Works as a queue: Collect may append while this runs, hence the index, and the copy, as a
  // reference into the vector would dangle when it grows. Floating boxes thus land after the rest,
  // and one nested in another after that.
  for (std::size_t i = 0; i < floating.size(); ++i) Collect(ShownBox{floating[i]}, all, floating);
  return all;
}

Box* Canvas::BoxAt(Vec2 screenPoint) const {
  const Vec2 point = FromScreen(screenPoint);
  const auto boxes = ShownBoxes();
  const auto hit = std::find_if(boxes.rbegin(), boxes.rend(), [&](const ShownBox& shown) {
    return shown.box->blocksPointer && shown.Contains(point);
  });
  return hit == boxes.rend() ? nullptr : hit->box;
}

Mat4 Canvas::ToWorld(const Camera& camera) const {
  Mat4 matrix = Owner().DrawMatrix();
  if (facesCamera) {
    // Takes the scale from the lengths of the axes, because the camera's rotation replaces the
    // object's.
    const Vec3 scale{glm::length(Vec3{matrix[0]}), glm::length(Vec3{matrix[1]}), 1};
    matrix = Compose(matrix[3], camera.Owner().Rotation(), scale);
  }
  return matrix * Compose(Vec3{0}, kNoRotation, Vec3{1 / unitsPerWorldUnit});
}

Mat4 Canvas::ToClip(const Camera* camera) const {
  // Maps half the width to 1: on a canvas 1920 wide, 960 * 2 / 1920. Depth is flattened to 0.
  if (!inWorld) return Compose(Vec3{0}, kNoRotation, Vec3{2.0f / Size(), 0});
  return camera ? camera->ViewProjection() * ToWorld(*camera) : Mat4{1};
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) const { return ToScreen({canvasPoint, canvasPoint}, nullptr).min; }

Rect Canvas::ToScreen(const Rect& canvasRect) const { return ToScreen(canvasRect, nullptr); }

Rect Canvas::ToScreen(const Rect& canvasRect, const Camera* camera) const {
  const Mat4 toClip = ToClip(camera ? camera : Camera::Main());
  const Vec2 size = Screen::Current().size;
  Rect rect{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  // All four corners are needed, as rotation or perspective can put any of them outermost.
  for (const Vec2& corner : {canvasRect.min, canvasRect.max, Vec2{canvasRect.min.x, canvasRect.max.y},
                             Vec2{canvasRect.max.x, canvasRect.min.y}}) {
    const Vec4 clip = toClip * Vec4{corner, 0, 1};
    // Behind the eye a corner may show anywhere.
    if (clip.w <= 0) return {Vec2{0}, size};
    const Vec2 point = (Vec2{clip.x, -clip.y} / clip.w + 1.0f) / 2.0f * size;
    rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
  }
  return rect;
}

// The canvas is a plane, so the way to the screen is a 3 by 3 matrix that can be turned round.
Vec2 Canvas::FromScreen(Vec2 screenPoint) const {
  const Mat4 m = ToClip(Camera::Main());
  // Points on the canvas have z 0, so the third column drops out, and clip depth is not needed.
  // The inverse undoes what is left, up to a factor that the division by `point.z` removes.
  const glm::mat3 planeToClip{{m[0].x, m[0].y, m[0].w}, {m[1].x, m[1].y, m[1].w}, {m[3].x, m[3].y, m[3].w}};
  const Vec2 clip = screenPoint / Screen::Current().size * 2.0f - 1.0f;
  const Vec3 point = glm::inverse(planeToClip) * Vec3{clip.x, -clip.y, 1};
  return Vec2{point} / point.z;
}

float Canvas::PixelsPerUnit() const { return ScreenScale(); }

// False without an active guide on this canvas, and also when a pointer-blocking box of a screen
// canvas lies at the centre of one of its guides, even if others are free.
bool Canvas::IsOverScreens() const {
  if (!inWorld) return false;
  bool guides = false;
  const std::vector<Canvas*> screens = OnScreen();
  for (const GuideSpot* spot : ActiveSet<GuideSpot>::All()) {
    if (spot->Owner().FindAbove<Canvas>() != this) continue;
    const Vec2 point = spot->Owner().Get<Box>().ScreenRect().Centre();
    if (std::ranges::any_of(screens, [&](const Canvas* screen) { return screen->BoxAt(point); }))
      return false;
    guides = true;
  }
  return guides;
}

}  // namespace engine
