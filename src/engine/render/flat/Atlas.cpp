/*
 * Packs letters and pictures into one square texture on first request and answers later requests
 * from maps. Both kinds pass through one placing step, which fills shelves from left to right and
 * downwards. When no shelf is left, the callback runs, then the maps and the cursor start over, so
 * a cell handed out before that must not be drawn with afterwards.
 */
#include "engine/render/flat/Atlas.h"

#include <algorithm>

#include "engine/scene/Log.h"

namespace engine {
namespace {

constexpr int kSide = 4096;
constexpr int kSmallestPicture = 16;
constexpr int kLargestPicture = 1536;

// Sizes come in steps, so that a picture is not drawn again for every small change of its box.
int SizeStep(float wanted) {
  // Each step adds a quarter: 16, 20, 25, 31 and so on, so a wish for 22 gives 25.
  int side = kSmallestPicture;
  while (static_cast<float>(side) < wanted && side < kLargestPicture) side += side / 4;
  return side;
}

}  // namespace

Atlas::Atlas(std::function<void()> beforeReset)
    : _texture(kSide, kSide), _beforeReset(std::move(beforeReset)) {
  Reset();
}

void Atlas::Reset() {
  _letters.clear();
  _picturesBySize.clear();
  _cursor = {0, 0};
  _shelfHeight = 0;
  Bitmap white(4, 4);
  std::ranges::fill(white.pixels, Rgba8{});
  // Both corners of the white cell are this one point, a pixel or more from the block's edge, so
  // blending with neighbouring pixels still finds white.
  const Vec2 middle = Place(white).uv.Centre();
  _white = {{middle, middle}, Vec2{1}};
}

Atlas::Cell Atlas::Place(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  // The transparent border keeps neighbours from bleeding into each other; the cell returned
  // leaves it out.
  const Bitmap padded = bitmap.Padded(1);
  if (_cursor.x + padded.width > kSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  if (_cursor.y + padded.height > kSide) {
    // The callback comes first, while the old cells still hold their pixels. The reset places the
    // white block through this same method, which then finds an empty texture.
    _beforeReset();
    Reset();
  }
  _texture.Bind();
  _texture.Upload(_cursor.x, _cursor.y, padded.width, padded.height, padded.pixels.data());
  const Vec2 corner = Vec2{_cursor} + 1.0f, size{bitmap.width, bitmap.height};
  _cursor.x += padded.width;
  _shelfHeight = std::max(_shelfHeight, padded.height);
  return {{corner / float{kSide}, (corner + size) / float{kSide}}, size};
}

Atlas::Cell Atlas::Letter(char32_t character, Weight weight) {
  if (const auto found = _letters.find({character, weight}); found != _letters.end()) return found->second;
  const Bitmap ink = Fonts::Current().DrawLetter(character, weight);
  // The letter is padded first, so that its field has room to fade out on all sides.
  const Cell cell = Place(ink.Padded(kLetterReach).DistanceField(kLetterReach));
  return _letters[{character, weight}] = cell;
}

Atlas::Cell Atlas::Picture(const Sprite& sprite, float longestSide) {
  const int side = SizeStep(longestSide);
  if (const auto found = _picturesBySize[side].find(sprite); found != _picturesBySize[side].end()) {
    return found->second;
  }
  Cell cell;
  Guarded([&] { cell = Place(DrawSprite(sprite, side)); });
  // The maps are looked up afresh, because placing may have cleared them. An empty cell is stored
  // too, so a picture without pixels is not drawn again at each request.
  return _picturesBySize[side][sprite] = cell;
}

}  // namespace engine
