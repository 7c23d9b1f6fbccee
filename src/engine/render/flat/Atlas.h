#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/flat/Fonts.h"
#include "engine/render/flat/Sprite.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// One texture for all letters and pictures, each drawn into it when first needed.
class Atlas {
 public:
  /// How far around a letter, in pixels, its distance field reaches.
  static constexpr int kLetterReach = 16;

  struct Cell {
    /// `min` is the top left.
    Rect uv;
    Vec2 pixels{0};
  };

  /// `beforeReset` is called when the texture is full and about to be emptied.
  explicit Atlas(std::function<void()> beforeReset);

  Cell White() const { return _white; }
  Cell Letter(char32_t character, Weight weight);
  /// At least as sharp as `longestSide` pixels call for. Empty for a picture that cannot be drawn.
  Cell Picture(const Sprite& sprite, float longestSide);
  void Bind() const { _texture.Bind(); }

 private:
  void Reset();
  Cell Place(const Bitmap& bitmap);

  gl::Texture _texture;
  std::function<void()> _beforeReset;
  glm::ivec2 _cursor{0};
  int _shelfHeight = 0;
  Cell _white;
  std::map<std::pair<char32_t, Weight>, Cell> _letters;
  std::map<int, std::unordered_map<Sprite, Cell>> _picturesBySize;
};

}  // namespace engine
