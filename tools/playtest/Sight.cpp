#include "playtest/Sight.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/input/Pressable.h"
#include "engine/render/flat/Fonts.h"
#include "engine/scene/App.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/PointerRouter.h"

namespace pelvaro {

using namespace engine;

namespace {

Rect WholeScreen() { return {Vec2{0}, Screen::Current().size}; }

/// Tries the middle of `rect` first, then a grid that works its way outwards.
std::optional<Vec2> PointWhere(Rect rect, const std::function<bool(Vec2)>& hits) {
  rect = rect.Within(WholeScreen());
  if (rect.IsEmpty()) return std::nullopt;
  constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = rect.min + rect.Size() * Vec2{x, y};
      if (hits(point)) return point;
    }
  }
  return std::nullopt;
}

/// `canvases` are those of `Canvas::All`, which may be asked once for many controls.
std::optional<Vec2> PressPoint(const Object& object, const std::vector<Canvas*>& canvases = Canvas::All()) {
  if (const auto* pressable = object.Find<Pressable>(); pressable && !App::Current().IsCovered()) {
    const auto hits = [&](Vec2 point) {
      return Pressable::At(point) == pressable && !PointerRouter::BoxAt(point, canvases);
    };
    const auto point = pressable->FindPressPoint();
    return !point || hits(*point) ? point : PointWhere(pressable->ScreenRect(), hits);
  }
  const auto* box = object.Find<Box>();
  if (!box || !object.Find<Control>()) return std::nullopt;
  return PointWhere(box->ScreenRect(),
                    [&](Vec2 point) { return PointerRouter::BoxAt(point, canvases) == box; });
}

std::string TextWithin(Object& object) {
  std::string text;
  for (const Label* label : object.FindAllBelow<Label>()) {
    if (label->IsRunning() && !label->Text().empty()) text += (text.empty() ? "" : " ") + label->Text();
  }
  return text;
}

bool HasPath(const Object& object, std::string_view path) {
  if (object.Name() == path) return true;
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos || object.Name() != path.substr(slash + 1)) return false;
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (HasPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

void CollectActive(const Object& parent, std::string_view path, std::vector<Object*>& found) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (path.ends_with(child->Name()) && HasPath(*child, path)) found.push_back(child.get());
    CollectActive(*child, path, found);
  }
}

/// The pieces of `rect` that none of `over` hides.
std::vector<Rect> Unhidden(const Rect& rect, std::span<const Painted> over) {
  std::vector<Rect> left{rect};
  for (const Painted& painted : over) {
    const Rect& hole = painted.hides;
    std::vector<Rect> pieces;
    for (const Rect& piece : left) {
      if (!piece.Meets(hole)) {
        pieces.push_back(piece);
        continue;
      }
      const float top = std::max(piece.min.y, hole.min.y), bottom = std::min(piece.max.y, hole.max.y);
      pieces.insert(
          pieces.end(),
          {Rect{piece.min, {piece.max.x, hole.min.y}}, Rect{{piece.min.x, hole.max.y}, piece.max},
           Rect{{piece.min.x, top}, {hole.min.x, bottom}}, Rect{{hole.max.x, top}, {piece.max.x, bottom}}});
    }
    std::erase_if(pieces, [](const Rect& piece) { return piece.IsEmpty(); });
    left = std::move(pieces);
  }
  return left;
}

/// The rectangle that holds the pieces of a label's words in which they can be read: most of a letter's
/// height and a whole letter's width, both in pixels; empty when there is none.
Rect Readable(const std::vector<Rect>& pieces, Vec2 letter) {
  constexpr float kShareOfHeight = 0.6f;
  Rect readable;
  for (const Rect& piece : pieces) {
    const Rect onScreen = piece.Within(WholeScreen());
    if (onScreen.IsEmpty()) continue;
    const Vec2 size = onScreen.Size();
    if (size.x >= letter.x && size.y >= kShareOfHeight * letter.y) readable = readable.With(onScreen);
  }
  return readable;
}

/// A letter of `label` on the screen, in pixels.
Vec2 LetterOnScreen(const Label& label, const Canvas& canvas, const ShownBox& shown) {
  const Rect words = label.Covers(shown.size);
  const Rect whole =
      canvas.ToScreen(BoundsOf(glm::translate(shown.toCanvas, Vec3{words.Centre(), 0}), words.Size()));
  return label.LetterSize(shown.size) * whole.Size() / glm::max(words.Size(), Vec2{1e-6f});
}

void VisitVisible(const std::function<void(Object&, const Canvas&, const ShownBox&, const Rect&)>& visit) {
  for (const Canvas* canvas : Canvas::All()) {
    for (const ShownBox& shown : canvas->ShownBoxes()) {
      if (shown.VisibleRect().IsEmpty() || shown.opacity <= 0) continue;
      const Rect rect = canvas->ToScreen(shown.VisibleRect());
      if (!rect.Within(WholeScreen()).IsEmpty()) visit(shown.box->Owner(), *canvas, shown, rect);
    }
  }
}

/// Whether two labels' words stand on one line closer than a reader can tell them apart by, or cut into each
/// other's lines: then they read as one phrase.
bool WordsMeet(const Rect& one, const Rect& other) {
  const float lower = std::min(one.Size().y, other.Size().y);
  const Vec2 shared = glm::min(one.max, other.max) - glm::max(one.min, other.min);
  // A word space is about a quarter of a line's height; two labels are to stand well apart from that.
  constexpr float kLeastGap = 0.45f;
  if (shared.y >= lower / 2) return -shared.x < kLeastGap * lower;
  return shared.x > 0 && shared.y > lower / 4;
}

/// Whether a text holds a letter or a digit, and not only signs such as a colon or a star.
bool HasWords(std::string_view text) {
  return std::ranges::any_of(DecodeUtf8(text), [](char32_t c) {
    return c < 0x80 ? std::isalnum(static_cast<int>(c)) != 0 : c < 0x2000 || (c >= 0x3000 && c < 0x1F000);
  });
}

}  // namespace

std::vector<Seen> VisibleTexts() {
  std::vector<Seen> texts;
  const std::vector<Painted> cover = Canvas::ScreenCover();
  VisitVisible([&](Object& object, const Canvas& canvas, const ShownBox& shown, const Rect&) {
    const auto* label = object.Find<Label>();
    if (!label || !label->IsRunning() || !label->Shows() || label->Text().empty()) return;
    // Only its words, which a word of the world may not stand under, or another word meet. On a screen, what
    // is drawn after them may hide them.
    const Rect words = canvas.ToScreen(shown.PaintedRect(true));
    const auto covers = [&](const Painted& over) { return words.Meets(over.all); };
    if (canvas.inWorld && std::ranges::any_of(cover, covers)) return;
    std::vector<Rect> pieces{words};
    if (!canvas.inWorld) {
      const auto self = std::ranges::find(cover, shown.box, &Painted::box);
      if (self != cover.end()) pieces = Unhidden(words, std::span(std::next(self), cover.end()));
    }
    // A sliver of them, at an edge or beside what stands in front, cannot be read.
    const Rect readable = Readable(pieces, LetterOnScreen(*label, canvas, shown));
    if (readable.IsEmpty()) return;
    texts.push_back({object, object.Name(), label->Text(), readable});
  });
  return texts;
}

std::vector<Seen> ReachableControls() {
  std::vector<Seen> controls;
  const std::vector<Canvas*> canvases = Canvas::All();
  VisitVisible([&](Object& object, const Canvas&, const ShownBox&, const Rect& rect) {
    const auto* control = object.Find<Control>();
    if (control && !object.Find<ScrollView>() && PressPoint(object, canvases)) {
      controls.push_back({object, object.Name(), TextWithin(object), rect, control->IsUsable()});
    }
  });
  for (const Pressable* pressable : Scenes::FindAll<Pressable>()) {
    Object& object = pressable->Owner();
    if (PressPoint(object, canvases))
      controls.push_back({object, object.Name(), TextWithin(object), pressable->ScreenRect()});
  }
  return controls;
}

std::vector<Object*> ActiveObjectsNamed(std::string_view name) {
  std::vector<Object*> found;
  CollectActive(*Scenes::Kept().Parent(), name, found);
  return found;
}

std::optional<Vec2> Reach(std::string_view name) {
  for (const Object* object : ActiveObjectsNamed(name)) {
    if (const auto point = PressPoint(*object)) return point;
    auto* scroll = object->FindAbove<ScrollView>();
    if (!scroll || !scroll->IsUsable() || !object->Find<Control>()) continue;
    const float before = scroll->NormalisedPosition();
    scroll->Reveal(object->Get<Box>());
    if (const auto point = PressPoint(*object)) return point;
    scroll->SetNormalisedPosition(before);
  }
  return std::nullopt;
}

std::vector<std::string> TextFaults() {
  std::vector<std::string> faults;
  for (const Canvas* canvas : Canvas::All()) {
    for (const Label* label : canvas->Owner().FindAllBelow<Label>()) {
      if (!label->IsRunning()) continue;
      const auto report = [&](const char* fault) {
        faults.push_back(fmt::format("{} {}: \"{}\"", label->Owner().Name(), fault, label->Text()));
      };
      if (label->IsCramped()) report("has too little room");
      if (label->HasMissingGlyph()) report("has a character that no font has");
      if (label->BreaksAWord()) report("breaks a word in two");
    }
  }
  return faults;
}

std::vector<std::string> LabelsThatMeet() {
  std::vector<std::string> faults;

  // Only on one canvas: a word of the world stands on a canvas of its own, and may pass behind another. A
  // shadow is the same words under them.
  const std::vector<Seen> texts = VisibleTexts();
  for (auto one = texts.begin(); one != texts.end(); ++one) {
    const Canvas* canvas = one->object->FindAbove<Canvas>();
    for (auto other = std::next(one); other != texts.end(); ++other) {
      if (other->object->FindAbove<Canvas>() == canvas && HasWords(one->text) && HasWords(other->text) &&
          one->text != other->text && WordsMeet(one->rect, other->rect))
        faults.push_back(
            fmt::format("{} meets {}: \"{}\" and \"{}\"", one->name, other->name, one->text, other->text));
    }
  }
  return faults;
}

}  // namespace pelvaro
