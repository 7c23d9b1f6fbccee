#include "engine/render/flat/TextBlock.h"

#include <algorithm>

namespace engine {
namespace {

bool IsJapanese(char32_t character) { return character >= U'\u3000' && character <= U'\uFFEF'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U" 、。！？）」』ー…：ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?:;,.%";
  constexpr std::u32string_view kNeverLast = U"（「『";
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || IsJapanese(before) || IsJapanese(after);
}

}  // namespace

TextBlock TextBlock::Break(std::string_view text, Weight weight, float widest) {
  const std::u32string characters = DecodeUtf8(text);
  Fonts& fonts = Fonts::Current();
  TextBlock block;
  const auto widthOf = [&](std::size_t from, std::size_t to) {
    float width = 0;
    for (std::size_t i = from; i < to; ++i) width += fonts.Measure(characters[i], weight).advance;
    return width;
  };
  const auto addLine = [&](std::size_t from, std::size_t to) {
    while (to > from && characters[to - 1] == U' ') --to;
    block.lines.push_back({characters.substr(from, to - from), widthOf(from, to)});
    block.width = std::max(block.width, block.lines.back().width);
  };

  std::size_t start = 0, lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (characters[i] == U'\n') {
      addLine(start, i);
      start = lastBreak = i + 1;
      width = 0;
      continue;
    }
    if (i > start && MayBreakBetween(characters[i - 1], characters[i])) lastBreak = i;
    width += widthOf(i, i + 1);
    if (width > widest && characters[i] != U' ' && lastBreak > start) {
      addLine(start, lastBreak);
      start = lastBreak;
      width = widthOf(start, i + 1);
    }
  }
  addLine(start, characters.size());
  return block;
}

TextBlock TextBlock::BreakEvenly(std::string_view text, Weight weight, float widest) {
  constexpr float kNarrowing = 0.1f;
  TextBlock block = Break(text, weight, widest);
  while (block.lines.size() > 1) {
    TextBlock narrower = Break(text, weight, block.width - kNarrowing);
    if (narrower.lines.size() > block.lines.size() || narrower.width >= block.width) break;
    block = std::move(narrower);
  }
  return block;
}

}  // namespace engine
