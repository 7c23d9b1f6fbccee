/*
 * Allocates a texture of fixed size and format, then fills rectangles of it and binds it for
 * sampling. Creating and uploading both bind to the active unit, which `Bind` leaves at unit 0.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace engine::gl {
namespace {

GLenum StorageOf(Texture::Format format) {
  switch (format) {
    case Texture::Format::Red: return GL_R8;
    case Texture::Format::Depth: return GL_DEPTH_COMPONENT16;
    case Texture::Format::DepthAndStencil: return GL_DEPTH24_STENCIL8;
    case Texture::Format::Rgba: break;
  }
  return GL_RGBA8;
}

}  // namespace

Texture::Texture(int width, int height, Format format, Sampling sampling)
    : _width(width), _height(height), _format(format), _mipmaps(sampling.mipmaps) {
  GLuint created = 0;
  glGenTextures(1, &created);
  _handle = Handle(created, [](unsigned name) { glDeleteTextures(1, &name); });

  // Counts the halvings down to one pixel: 300 by 200 gives 9 levels, 300, 150, 75, 37, 18, 9, 4,
  // 2 and 1.
  const int levels = _mipmaps ? static_cast<int>(std::bit_width(unsigned(std::max(width, height)))) : 1;
  // Depths read without comparison cannot be filtered smoothly in OpenGL ES; the texture would
  // count as incomplete.
  const GLint filter = sampling.smooth && format != Format::DepthAndStencil ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glBindTexture(GL_TEXTURE_2D, created);
  glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(format), width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (format == Format::Depth) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
}

void Texture::Upload(int x, int y, int width, int height, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, Name());
  // Rows are taken to start at multiples of four bytes by default, so a red row 5 pixels wide
  // would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _format == Format::Red ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels);
  if (_mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Name());
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
