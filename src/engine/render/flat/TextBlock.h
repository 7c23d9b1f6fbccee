#pragma once

#include <string_view>
#include <vector>

#include "engine/render/flat/Fonts.h"

namespace engine {

/// Where a line may end.
enum class Breaks {
  /// At spaces, and in Japanese where one word ends and the next begins: after punctuation, and where
  /// kana give way to kanji or katakana, or kanji and katakana to each other.
  BetweenWords,
  /// Also between any two Japanese characters, as long as no line starts with a closing mark, a small kana
  /// or a long vowel, and none ends with an opening mark.
  WithinJapaneseWords,
};

/// A text broken into lines. Measures are in ems.
struct TextBlock {
  static constexpr float kLineHeight = 1.2f;

  struct Line {
    std::u32string characters;
    float width = 0;
  };

  /// Breaks at line ends, and where a line would pass `widest`, as `breaks` allows. A word of letters is
  /// never broken, so the block can come out wider.
  static TextBlock Break(std::string_view text, Weight weight, float widest,
                         Breaks breaks = Breaks::BetweenWords);
  /// As many lines as `Break` makes, but as narrow as they can be, so that no word is left alone on the last.
  static TextBlock BreakEvenly(std::string_view text, Weight weight, float widest,
                               Breaks breaks = Breaks::BetweenWords);

  float Height() const { return 1 + kLineHeight * static_cast<float>(lines.size() - 1); }

  std::vector<Line> lines;
  float width = 0;
};

}  // namespace engine
