#pragma once

#include <string>

#include "engine/render/flat/Sprite.h"
#include "engine/render/flat/TextBlock.h"
#include "engine/ui/Caption.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 40;
  Color color;
  /// None when clear.
  Color outline = kClear;
  Weight weight = Weight::Black;
};

/// A text that wraps and shrinks until it fits its box, in the middle of the box's height.
class Label : public Graphic, public Placeable<Label> {
 public:
  /// Below this a text is hard to read.
  static constexpr float kSmallestSize = 28;

  Label(Caption caption, const TextStyle& style) : style(style), _caption(std::move(caption)) {
    color = style.color;
  }

  std::string Text() const { return _caption.Text(); }
  bool Shows() const override { return Graphic::Shows() && (!Text().empty() || !icon.empty()); }
  /// Its words and icon, with their outline.
  Rect Covers(Vec2 size) const override;
  /// How tall its letters are drawn in a box of that size, and how wide they are on average.
  Vec2 LetterSize(Vec2 size) const;
  void SetText(Caption caption) { _caption = std::move(caption); }

  Label& Aligned(Align alignment);
  /// Puts a picture before the text; the two are aligned as one.
  Label& WithIcon(Sprite picture);

  /// Whether it had to shrink below the smallest readable size.
  bool IsCramped() const;
  bool HasMissingGlyph() const;
  /// Whether it had to break a word in two, as it does only when the word would not fit at the smallest
  /// readable size.
  bool BreaksAWord() const;

  /// Its colour is only the first: change `color`.
  TextStyle style;
  Align align = Align::Centre;
  Sprite icon;
  bool underlined = false;
  /// The colour of a line through the text; none when clear.
  Color strike = kClear;
  /// Kept free on each side of the box, and above and below.
  Vec2 margin{0};

 private:
  struct Fit {
    std::string text;
    Vec2 room{-1};
    float wantedSize = 0;
    bool withIcon = false;
    float size = 0;
    bool breaksWords = false;
    TextBlock block;
  };

  const Fit& Fitted(Vec2 room) const;
  void Paint(Painter& painter, Vec2 size) const override;
  void PaintText(Painter& painter, const Fit& fit, Vec2 left, Color ink, float grow) const;

  Caption _caption;
  mutable Fit _fit;
};

Label& AddLabel(Parent parent, std::string name, Caption caption, const TextStyle& style);
/// A text that stands in the world and faces the camera, in a box of `size` units, a hundred to a unit of the
/// world. Its object is the one to move, scale and hide.
Label& AddWorldText(Parent parent, std::string name, Caption caption, const TextStyle& style, Vec2 size);

}  // namespace engine
