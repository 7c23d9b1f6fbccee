#pragma once

#include <string_view>
#include <vector>

#include "engine/render/flat/Fonts.h"

namespace engine {

/// A text broken into lines. Measures are in ems.
struct TextBlock {
  static constexpr float kLineHeight = 1.2f;

  struct Line {
    std::u32string characters;
    float width = 0;
  };

  /// Breaks at line ends, and where a line would pass `widest`: at spaces and between Japanese characters.
  /// A word is never broken, so the block can come out wider.
  static TextBlock Break(std::string_view text, Weight weight, float widest);
  /// As many lines as `Break` makes, but as narrow as they can be, so that no word is left alone on the last.
  static TextBlock BreakEvenly(std::string_view text, Weight weight, float widest);

  float Height() const { return 1 + kLineHeight * static_cast<float>(lines.size() - 1); }

  std::vector<Line> lines;
  float width = 0;
};

}  // namespace engine
