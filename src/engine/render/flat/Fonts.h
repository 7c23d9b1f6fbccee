#pragma once

#include <memory>
#include <string>

#include "engine/render/flat/Bitmap.h"
#include "engine/scene/Math.h"

namespace engine {

enum class Weight { Black, Bold };

/// Measures are in ems, from the pen on the baseline.
struct Glyph {
  enum class Kind { Blank, Letter, Emoji, Missing };

  Kind kind = Kind::Blank;
  float advance = 0;
  /// The top left of the ink.
  Vec2 corner{0};
};

/// The installed fonts, each falling back on the next: Latin and Japanese, Cyrillic, emoji.
class Fonts {
 public:
  /// Letters are drawn at this many pixels to the em.
  static constexpr int kPixelsPerEm = 72;
  static constexpr float kCapitalHeight = 0.73f;

  static Fonts& Current();
  /// Throws, naming the font, when one is not installed.
  Fonts();
  ~Fonts();

  const Glyph& Measure(char32_t character, Weight weight);
  /// The ink of a letter.
  Bitmap DrawLetter(char32_t character, Weight weight);
  /// One emoji, which may be made of several characters.
  Bitmap DrawEmoji(const std::string& emoji);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
