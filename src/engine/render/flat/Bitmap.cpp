/*
 * Holds the pixel work between the font library and the atlas: taking over surfaces, cropping,
 * padding, shrinking and turning coverage into distances. The operations return new bitmaps and
 * leave their source alone, so they can be chained. All of them count on premultiplied alpha,
 * which is set up once when a surface is taken. The distance field runs a one-dimensional pass
 * over columns and then rows, once for ink and once for paper.
 */
#include "engine/render/flat/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Math.h"

namespace engine {
namespace {

constexpr float kFar = 1e12f;

/// Turns one line of squared distances into the lower envelope of the parabolas that stand on them.
void SpreadAlongLine(float* values, int count, int stride) {
  // The line is copied because its values are overwritten at the end. Parabola `tips[k]` is the
  // lowest between `borders[k]` and `borders[k + 1]`.
  std::vector<float> heights(count), borders(count + 1);
  std::vector<int> tips(count);
  for (int i = 0; i < count; ++i) heights[i] = values[i * stride];
  borders[0] = -kFar;
  borders[1] = kFar;
  for (int i = 1, last = 0; i < count; ++i) {
    float crossing = 0;
    do {
      const int tip = tips[last];
      // Where the parabolas on `tip` and `i` meet: heights 0 at 0 and 1 at 3 give (1 - 0 + 9) / 6,
      // about 1.67. If that lies at or before the start of the older one's stretch, the older one
      // is nowhere lowest and is dropped.
      crossing = (heights[i] - heights[tip] + static_cast<float>(i * i - tip * tip)) / (2.0f * (i - tip));
    } while (crossing <= borders[last] && --last >= 0);
    tips[++last] = i;
    borders[last] = crossing;
    borders[last + 1] = kFar;
  }
  for (int i = 0, nearest = 0; i < count; ++i) {
    while (borders[nearest + 1] < static_cast<float>(i)) ++nearest;
    const int tip = tips[nearest];
    values[i * stride] = heights[tip] + static_cast<float>((i - tip) * (i - tip));
  }
}

// Squared distances add up over the two axes, so the second pass can build on the first: ink 3
// rows and 4 columns away gives 9, then 9 + 16 = 25.
void Spread(std::vector<float>& squares, int width, int height) {
  for (int x = 0; x < width; ++x) SpreadAlongLine(&squares[x], height, width);
  for (int y = 0; y < height; ++y) SpreadAlongLine(&squares[y * width], width, 1);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(width * height, Rgba8{0, 0, 0, 0}) {}

Bitmap Bitmap::Take(SDL_Surface* surface) {
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  // RGBA32 means the byte order r, g, b, a on every machine, which is the layout of `Rgba8`.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                    surface->w * static_cast<int>(sizeof(Rgba8)));
  SDL_FreeSurface(surface);
  for (Rgba8& pixel : bitmap.pixels) {
    // Premultiplies: 200 at alpha 128 becomes 100.
    for (auto* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
  }
  return bitmap;
}

Bitmap Bitmap::Trimmed() const {
  // Starting values that any inked pixel replaces; `most` stays at -1 when there is none.
  glm::ivec2 least{width, height}, most{-1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a == 0) continue;
      least = glm::min(least, {x, y});
      most = glm::max(most, {x, y});
    }
  }
  if (most.x < 0) return {};
  Bitmap result(most.x - least.x + 1, most.y - least.y + 1);
  for (int y = 0; y < result.height; ++y)
    std::copy_n(&At(least.x, least.y + y), result.width, &result.At(0, y));
  return result;
}

Bitmap Bitmap::Padded(int margin) const {
  Bitmap result(width + 2 * margin, height + 2 * margin);
  for (int y = 0; y < height; ++y) std::copy_n(&At(0, y), width, &result.At(margin, margin + y));
  return result;
}

Bitmap Bitmap::Reduced(int longestSide) const {
  const float ratio = static_cast<float>(std::max(width, height)) / static_cast<float>(longestSide);
  if (ratio <= 1) return *this;
  Bitmap result(static_cast<int>(std::ceil(width / ratio)), static_cast<int>(std::ceil(height / ratio)));
  // How much of a source pixel a target pixel covers along one axis. With a ratio of 2.5, target 1
  // spans 2.5 to 5: half of source 2, all of 3 and 4.
  const auto overlap = [ratio](int source, int target) {
    return std::max(0.0f,
                    std::min(source + 1.0f, (target + 1) * ratio) - std::max(source + 0.0f, target * ratio));
  };
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      Vec4 sum{0};
      for (int sy = static_cast<int>(y * ratio); sy < height && sy < (y + 1) * ratio; ++sy) {
        for (int sx = static_cast<int>(x * ratio); sx < width && sx < (x + 1) * ratio; ++sx) {
          const Rgba8 pixel = At(sx, sy);
          sum += Vec4{pixel.r, pixel.g, pixel.b, pixel.a} * overlap(sx, x) * overlap(sy, y);
        }
      }
      // The divisor is the full area even where a target pixel hangs over the source's edge, so
      // the part outside counts as transparent.
      sum /= 255 * ratio * ratio;
      result.At(x, y) = Rgba8::From({sum.r, sum.g, sum.b, sum.a});
    }
  }
  return result;
}

Bitmap Bitmap::DistanceField(int reach) const {
  std::vector<float> toInk(pixels.size()), toPaper(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // A partly covered pixel lies on the edge itself, so its coverage tells how far its centre is
    // from it: a quarter covered is 0.25 outside, or 0.0625 squared.
    const float inside = pixels[i].a / 255.0f - 0.5f;
    toInk[i] = pixels[i].a == 0 ? kFar : (inside < 0 ? inside * inside : 0);
    toPaper[i] = pixels[i].a == 255 ? kFar : (inside > 0 ? inside * inside : 0);
  }
  Spread(toInk, width, height);
  Spread(toPaper, width, height);
  Bitmap result(width, height);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Positive inside the ink, negative outside. With a reach of 16, a pixel 8 deep in the ink
    // gets 0.5 + 8 / 32 = 0.75; beyond the reach the conversion clamps to 0 or 1.
    const float level = 0.5f + (std::sqrt(toPaper[i]) - std::sqrt(toInk[i])) / (2.0f * reach);
    result.pixels[i] = Rgba8::From({level, level, level, level});
  }
  return result;
}

}  // namespace engine
