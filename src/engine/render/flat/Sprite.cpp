/*
 * Turns the text that names a picture into pixels, picking one of three sources, markup, emoji or
 * icon file, from how the text begins and ends.
 */
#include "engine/render/flat/Sprite.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/render/flat/Fonts.h"
#include "engine/scene/Paths.h"

namespace engine {
namespace {

Bitmap DrawSvg(const std::string& source, int longestSide) {
  SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, longestSide, longestSide));
  SDL_RWclose(stream);
  return bitmap;
}

// Each byte of a character outside ASCII is 0x80 or more in UTF-8, so the last byte tells an emoji
// from an ASCII icon name. The text must not be empty.
bool IsEmoji(const Sprite& sprite) { return static_cast<unsigned char>(sprite.back()) >= 0x80; }

}  // namespace

Bitmap DrawSprite(const Sprite& sprite, int longestSide) {
  if (sprite.empty()) return {};
  const bool isDrawing = sprite.starts_with("<svg");
  Bitmap bitmap =
      !isDrawing && IsEmoji(sprite)
          ? Fonts::Current().DrawEmoji(sprite).Reduced(longestSide)
          : DrawSvg(isDrawing ? sprite : ReadFile(Paths::Asset("icons/" + sprite + ".svg")), longestSide);
  if (bitmap.IsEmpty()) throw std::runtime_error("Cannot draw the picture " + sprite);
  return bitmap;
}

}  // namespace engine
