#pragma once

#include <optional>

#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Math.h"

namespace engine::gl {

/// Something to draw into other than the window. Making one binds it.
class Framebuffer {
 public:
  enum class Kind {
    Color,          ///< a colour texture
    ColorAndDepth,  ///< a colour texture, with depth and stencil
    Multisampled,   ///< two colours, depth and stencil with four samples a pixel, and no texture
    Depth,          ///< a depth texture
    Kept,           ///< two colour textures and a texture of depths and stencil, to keep a picture in
  };

  /// Throws when the driver refuses it.
  Framebuffer(int width, int height, Kind kind);

  /// Also sets the viewport to the whole of it.
  void Bind() const;
  /// Copies the colour, or the depth if it has none, to the framebuffer that is bound, merging the samples.
  /// Samples can be merged only into the same format. `withDepth` copies depth and stencil as well; `color`
  /// chooses the colour of a framebuffer that has two.
  void CopyToBound(bool withDepth = false, int color = 0) const;
  /// The same for the pixels from `from` up to `to`, which are left out.
  void CopyToBound(glm::ivec2 from, glm::ivec2 to, bool withDepth, int color) const;
  /// Binds it to draw into one of its colours, or into both with -1.
  void DrawInto(int color) const;

  const Texture& Picture() const { return _texture.value(); }
  /// Only a kept picture has these.
  const Texture& SecondPicture() const { return _second.value(); }
  const Texture& Depths() const { return _depths.value(); }
  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Matches(int width, int height, Kind kind) const {
    return width == _width && height == _height && kind == _kind;
  }

 private:
  void AttachTexture(unsigned attachment, Texture::Format format);
  Handle AttachStorage(unsigned attachment, unsigned format, int samples) const;

  int _width = 0;
  int _height = 0;
  Kind _kind = Kind::Color;
  std::optional<Texture> _texture;
  std::optional<Texture> _second;
  std::optional<Texture> _depths;
  Handle _color;
  Handle _secondColor;
  Handle _depth;
  Handle _handle;
};

}  // namespace engine::gl
