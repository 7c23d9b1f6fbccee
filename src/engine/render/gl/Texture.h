#pragma once

#include "engine/render/gl/Handle.h"

namespace engine::gl {

struct Sampling {
  bool smooth = true;
  bool repeat = false;
  bool mipmaps = false;
};

class Texture {
 public:
  /// `Depth` is read through a shadow sampler; `DepthAndStencil` gives its depths as they are, texel by
  /// texel.
  enum class Format { Rgba, Red, Depth, DepthAndStencil };

  /// Leaves the new texture bound to the active unit.
  Texture(int width, int height, Format format = Format::Rgba, Sampling sampling = {});

  /// Replaces a rectangle with tightly packed bytes, and refreshes the mipmaps if there are any.
  void Upload(int x, int y, int width, int height, const void* pixels);
  void Bind(int unit = 0) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  unsigned Name() const { return _handle.Name(); }

 private:
  Handle _handle;
  int _width = 0;
  int _height = 0;
  Format _format = Format::Rgba;
  bool _mipmaps = false;
};

}  // namespace engine::gl
