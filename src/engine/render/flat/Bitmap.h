#pragma once

#include <vector>

#include "engine/render/Rgba8.h"

struct SDL_Surface;

namespace engine {

/// Pixels with premultiplied alpha, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height);
  /// Copies and frees `surface`; empty for null.
  static Bitmap Take(SDL_Surface* surface);

  bool IsEmpty() const { return pixels.empty(); }
  Rgba8& At(int x, int y) { return pixels[y * width + x]; }
  const Rgba8& At(int x, int y) const { return pixels[y * width + x]; }

  /// Without the wholly transparent rows and columns around it.
  Bitmap Trimmed() const;
  Bitmap Padded(int margin) const;
  /// Averaged down so that neither side is longer than `longestSide`.
  Bitmap Reduced(int longestSide) const;
  /// In place of coverage, alpha holds the distance to the edge: a half on it, and 0 or 1 at `reach` pixels
  /// from it.
  Bitmap DistanceField(int reach) const;

  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
};

}  // namespace engine
