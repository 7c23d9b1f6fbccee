/*
 * Breaks text into lines by walking its characters once, remembering the last place where a line
 * may end and going back to it when the line grows too wide. Whether a place qualifies depends on
 * the scripts of its two neighbours and on marks that must not start or end a line. The even
 * variant repeats the walk with ever smaller limits.
 */
#include "engine/render/flat/TextBlock.h"

#include <algorithm>

namespace engine {
namespace {

enum class Script { Other, Space, Punctuation, Hiragana, Katakana, Kanji };

Script ScriptOf(char32_t character) {
  if (character == U' ' || character == U'\u3000') return Script::Space;
  // The middle dot parts the words of a long name in katakana, and a line may end after it.
  if (character == U'\u30FB') return Script::Punctuation;
  if (character == U'\u30FC' || (character >= U'\u30A0' && character <= U'\u30FF') ||
      (character >= U'\u31F0' && character <= U'\u31FF') ||
      (character >= U'\uFF66' && character <= U'\uFF9F'))
    return Script::Katakana;
  if (character >= U'\u3040' && character <= U'\u309F') return Script::Hiragana;
  // U+3005 lies inside the punctuation range tested below, so it has to be caught here first.
  if (character == U'\u3005' || (character >= U'\u3400' && character <= U'\u4DBF') ||
      (character >= U'\u4E00' && character <= U'\u9FFF'))
    return Script::Kanji;
  if ((character >= U'\u3000' && character <= U'\u303F') ||
      (character >= U'\uFF01' && character <= U'\uFF65') || character == U'\u2026')
    return Script::Punctuation;
  return Script::Other;
}

bool IsJapanese(Script script) { return script != Script::Other && script != Script::Space; }

/// Where one word of a Japanese text gives way to the next, as far as the scripts tell: a particle or an
/// ending in kana stays with the word before it, and a word in katakana or kanji stays whole.
bool EndsAJapaneseWord(Script before, Script after) {
  if (before == Script::Punctuation || after == Script::Punctuation) return true;
  if (before == after) return false;
  // Kanji to hiragana gives false and hiragana to kanji true, so 私は猫 can part before 猫 but not
  // before は.
  return after == Script::Kanji || after == Script::Katakana;
}

bool MayBreakBetween(char32_t before, char32_t after, Breaks breaks) {
  // The space at the front keeps a break from falling before a space, so in a run of spaces it
  // falls after the last.
  constexpr std::u32string_view kNeverFirst =
      U" 、。・！？）」』ー…：ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々!?:;,.%";
  constexpr std::u32string_view kNeverLast = U"（「『";
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  const Script first = ScriptOf(before), second = ScriptOf(after);
  if (first == Script::Space) return true;
  if (!IsJapanese(first) && !IsJapanese(second)) return false;
  if (breaks == Breaks::WithinJapaneseWords) return true;
  return IsJapanese(first) && IsJapanese(second) && EndsAJapaneseWord(first, second);
}

}  // namespace

TextBlock TextBlock::Break(std::string_view text, Weight weight, float widest, Breaks breaks) {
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
    if (i > start && MayBreakBetween(characters[i - 1], characters[i], breaks)) lastBreak = i;
    width += widthOf(i, i + 1);
    // With characters 1 em wide and a limit of 5, "ab cdef" passes it at "e". The line "ab" is
    // added without its space, and the new line starts with "cde", 3 wide. A space may overhang
    // because it is trimmed. With no break since `start`, the line just grows.
    if (width > widest && characters[i] != U' ' && lastBreak > start) {
      addLine(start, lastBreak);
      start = lastBreak;
      width = widthOf(start, i + 1);
    }
  }
  // Runs for empty text too, so there is at least one line, as `Height` expects.
  addLine(start, characters.size());
  return block;
}

TextBlock TextBlock::BreakEvenly(std::string_view text, Weight weight, float widest, Breaks breaks) {
  constexpr float kNarrowing = 0.1f;
  TextBlock block = Break(text, weight, widest, breaks);
  // Each limit lies just below the widest line so far, which forces that line to break elsewhere.
  // Only a strictly narrower block is accepted, so the loop ends.
  while (block.lines.size() > 1) {
    TextBlock narrower = Break(text, weight, block.width - kNarrowing, breaks);
    if (narrower.lines.size() > block.lines.size() || narrower.width >= block.width) break;
    block = std::move(narrower);
  }
  return block;
}

}  // namespace engine
