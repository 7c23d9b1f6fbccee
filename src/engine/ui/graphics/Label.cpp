/*
 * Fits a caption into its box and draws it. Fitted turns the text into lines and a size, and
 * Paint, Covers, LetterSize, IsCramped and BreaksAWord read that one result, so what is measured
 * agrees with what is drawn. The measures inside a fit are in ems and become canvas units when
 * multiplied by its size. Paint runs PaintText twice when there is an outline, first grown for the
 * outline and then plain for the letters.
 */
#include "engine/ui/graphics/Label.h"

#include <algorithm>

#include "engine/render/flat/Painter.h"
#include "engine/ui/layout/Canvas.h"

namespace engine {
namespace {

// In ems.
constexpr float kIconSide = 1.35f;
constexpr float kIconRoom = 1.5f;
constexpr float kOutlineWidth = 0.105f;
constexpr float kOutlineDrop = 0.07f;
constexpr float kUnderlineDepth = 0.26f;
constexpr float kUnderlineWidth = 0.08f;

constexpr float kShrinkStep = 0.96f;
constexpr float kTiniestSize = 4;

// Rests on the order of Align: Left, Centre and Right give 0, 0.5 and 1, the part of the spare
// width that goes to the left.
float Share(Align align) { return static_cast<float>(align) / 2; }

bool SameLines(const TextBlock& one, const TextBlock& other) {
  return std::ranges::equal(one.lines, other.lines, {}, &TextBlock::Line::characters,
                            &TextBlock::Line::characters);
}

}  // namespace

Label& AddLabel(Parent parent, std::string name, Caption caption, const TextStyle& style) {
  return AddBox(parent, std::move(name)).Owner().Add<Label>(std::move(caption), style);
}

Label& AddWorldText(Parent parent, std::string name, Caption caption, const TextStyle& style, Vec2 size) {
  return AddWorldCanvas(parent, std::move(name), Vec3{0}, size).Owner().Add<Label>(std::move(caption), style);
}

Label& Label::Aligned(Align alignment) {
  align = alignment;
  return *this;
}

Label& Label::WithIcon(Sprite picture) {
  icon = std::move(picture);
  return *this;
}

// A style that asks for less than the smallest readable size is measured against its own size, so
// a label styled at 20 is not cramped until it shrinks below 20.
bool Label::IsCramped() const {
  return Fitted(Frame().Size() - 2.0f * margin).size < std::min(kSmallestSize, style.size);
}

bool Label::BreaksAWord() const { return Fitted(Frame().Size() - 2.0f * margin).breaksWords; }

bool Label::HasMissingGlyph() const {
  return std::ranges::any_of(DecodeUtf8(Text()), [this](char32_t character) {
    return Fonts::Current().Measure(character, style.weight).kind == Glyph::Kind::Missing;
  });
}

// Returns the one remembered fit, which a call with another room overwrites, so use the reference
// before asking again.
const Label::Fit& Label::Fitted(Vec2 room) const {
  std::string text = Text();
  if (text == _fit.text && room == _fit.room && style.size == _fit.wantedSize &&
      icon.empty() != _fit.withIcon) {
    return _fit;
  }
  _fit = {std::move(text), room, style.size, !icon.empty(), style.size};
  // A text shrinks to the smallest readable size before a word of it is broken, and only then goes on
  // shrinking.
  bool mayBreakWords = false;
  while (true) {
    // In ems: 300 units of room at size 40 are 7.5, of which an icon takes 1.5 and leaves 6.
    const float widest = room.x / _fit.size - (_fit.withIcon ? kIconRoom : 0);
    const auto fitsIn = [&](const TextBlock& block) {
      return block.width <= widest && block.Height() * _fit.size <= room.y;
    };
    Breaks breaks = Breaks::BetweenWords;
    _fit.block = TextBlock::Break(_fit.text, style.weight, widest, breaks);
    bool fits = fitsIn(_fit.block);
    _fit.breaksWords = false;
    if (!fits && mayBreakWords) {
      TextBlock broken = TextBlock::Break(_fit.text, style.weight, widest, Breaks::WithinJapaneseWords);
      // The looser rule may still yield the same lines, and then no word counts as broken.
      _fit.breaksWords = !SameLines(broken, _fit.block);
      breaks = Breaks::WithinJapaneseWords;
      _fit.block = std::move(broken);
      fits = fitsIn(_fit.block);
    }
    if (fits && align == Align::Centre && _fit.block.lines.size() > 1)
      _fit.block = TextBlock::BreakEvenly(_fit.text, style.weight, widest, breaks);
    // The lower bound ends the loop for a room that nothing fits, so the text returned may still
    // overflow.
    if (fits || _fit.size <= kTiniestSize) return _fit;
    // Tries the same size once more with breaks allowed: from 40 the steps go 38.4, 36.9 and so on
    // to 28, then 28 again, then 26.9.
    if (!mayBreakWords && _fit.size <= std::min(kSmallestSize, style.size)) {
      mayBreakWords = true;
      continue;
    }
    const float smaller = _fit.size * kShrinkStep;
    // Lands on exactly the smallest readable size on the way down, rather than stepping past it
    // before words may break.
    _fit.size = _fit.size > kSmallestSize ? std::max(smaller, kSmallestSize) : smaller;
  }
}

Rect Label::Covers(Vec2 size) const {
  size -= 2.0f * margin;
  const Fit& fit = Fitted(size);
  const float iconRoom = fit.withIcon ? kIconRoom * fit.size : 0;
  const float width = iconRoom + fit.block.width * fit.size;
  const float left = -size.x / 2 + (size.x - width) * Share(align);
  const float height = std::max(fit.block.Height(), fit.withIcon ? kIconSide : 0.0f) * fit.size;
  const float outline = style.outline.a > 0 ? (kOutlineWidth + kOutlineDrop) * fit.size : 0;
  return {Vec2{left, -height / 2} - outline, Vec2{left + width, height / 2} + outline};
}

Vec2 Label::LetterSize(Vec2 size) const {
  const Fit& fit = Fitted(size - 2.0f * margin);
  float width = 0;
  int letters = 0;
  for (const TextBlock::Line& line : fit.block.lines) {
    width += line.width;
    letters += static_cast<int>(std::ranges::count_if(line.characters, [](char32_t c) { return c != U' '; }));
  }
  return Vec2{letters > 0 ? width / static_cast<float>(letters) : 0, 1} * fit.size;
}

void Label::Paint(Painter& painter, Vec2 size) const {
  size -= 2.0f * margin;
  const Fit& fit = Fitted(size);
  const float iconRoom = fit.withIcon ? kIconRoom * fit.size : 0;
  Vec2 left{-size.x / 2 + (size.x - iconRoom - fit.block.width * fit.size) * Share(align), 0};
  if (fit.withIcon) {
    const float side = kIconSide * fit.size;
    painter.DrawPicture(icon, Rect::Around(left + Vec2{side / 2, 0}, Vec2{side}), kWhite.WithAlpha(color.a));
    left.x += iconRoom;
  }
  if (style.outline.a > 0) {
    // Squared, so a label faded to 0.5 has its outline at a quarter and less of it shows through
    // the letters.
    const Color outline = style.outline.WithAlpha(style.outline.a * color.a * color.a);
    PaintText(painter, fit, left - Vec2{0, kOutlineDrop * fit.size / 2}, outline,
              (kOutlineWidth + kOutlineDrop / 4) * fit.size);
  }
  PaintText(painter, fit, left, color, 0);
  // The middle of the block is at zero height, so this is one line through it, 0.112 ems thick,
  // that leaves out the icon.
  const Vec2 halfLine{0, kUnderlineWidth * fit.size * 0.7f};
  painter.DrawRounded(
      {{left - halfLine, left + halfLine + Vec2{fit.block.width * fit.size, 0}}, fit.size, strike});
}

void Label::PaintText(Painter& painter, const Fit& fit, Vec2 left, Color ink, float grow) const {
  Fonts& fonts = Fonts::Current();
  float baseline = left.y + (fit.block.Height() - 1 - Fonts::kCapitalHeight) / 2 * fit.size;
  for (const auto& line : fit.block.lines) {
    Vec2 pen{left.x + (fit.block.width - line.width) * fit.size * Share(align), baseline};
    if (underlined && grow == 0) {
      const Vec2 start = pen - Vec2{0, kUnderlineDepth * fit.size};
      painter.DrawRounded({{start, start + Vec2{line.width, kUnderlineWidth} * fit.size}, fit.size, ink});
    }
    for (const char32_t character : line.characters) {
      const Glyph& glyph = fonts.Measure(character, style.weight);
      if (glyph.kind == Glyph::Kind::Letter) {
        painter.DrawLetter(character, style.weight, pen, fit.size, ink, grow);
      } else if (glyph.kind == Glyph::Kind::Emoji && grow == 0) {
        const Vec2 centre = pen + Vec2{glyph.advance, Fonts::kCapitalHeight} * fit.size / 2.0f;
        painter.DrawPicture(EncodeUtf8({&character, 1}), Rect::Around(centre, Vec2{1.1f * fit.size}),
                            kWhite.WithAlpha(ink.a));
      }
      // Moves on for a character that this pass leaves out too, so that the outline and the
      // letters stay in step.
      pen.x += glyph.advance * fit.size;
    }
    baseline -= TextBlock::kLineHeight * fit.size;
  }
}

}  // namespace engine
