/*
 * Builds an offscreen drawing target from textures, which can be sampled later, and renderbuffers,
 * which can only be drawn into or copied from. The constructor binds the new object first, because
 * the attaching helpers work on whatever framebuffer is bound. After drawing, the contents are
 * copied to the framebuffer bound at that time, which is how multisampled colours become ordinary
 * ones.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

constexpr int kSamples = 4;

}  // namespace

Framebuffer::Framebuffer(int width, int height, Kind kind) : _width(width), _height(height), _kind(kind) {
  GLuint created = 0;
  glGenFramebuffers(1, &created);
  _handle = Handle(created, [](unsigned name) { glDeleteFramebuffers(1, &name); });
  Bind();

  switch (kind) {
    case Kind::Color: AttachTexture(GL_COLOR_ATTACHMENT0, Texture::Format::Rgba); break;
    case Kind::Depth: AttachTexture(GL_DEPTH_ATTACHMENT, Texture::Format::Depth); break;
    case Kind::ColorAndDepth:
      AttachTexture(GL_COLOR_ATTACHMENT0, Texture::Format::Rgba);
      _depth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
      break;
    case Kind::Kept:
      AttachTexture(GL_COLOR_ATTACHMENT0, Texture::Format::Rgba);
      // A new framebuffer draws into its first colour only; the second receives nothing until
      // `DrawInto` selects it.
      _second.emplace(width, height, Texture::Format::Rgba);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, _second->Name(), 0);
      _depths.emplace(width, height, Texture::Format::DepthAndStencil);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _depths->Name(), 0);
      break;
    case Kind::Multisampled:
      _color = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
      _secondColor = AttachStorage(GL_COLOR_ATTACHMENT1, GL_RGBA8, kSamples);
      _depth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples);
      break;
  }
  // If this throws, the members already built still release their OpenGL objects, but the binding
  // made above is not put back.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot draw a picture of " + std::to_string(width) + "x" +
                             std::to_string(height));
  }
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _handle.Name());
  glViewport(0, 0, _width, _height);
}

void Framebuffer::CopyToBound(bool withDepth, int color) const {
  CopyToBound({0, 0}, {_width, _height}, withDepth, color);
}

void Framebuffer::CopyToBound(glm::ivec2 from, glm::ivec2 to, bool withDepth, int color) const {
  // Only the read binding is changed and restored, so the caller's draw framebuffer stays the
  // destination throughout.
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _handle.Name());
  if (_kind != Kind::Depth) glReadBuffer(GL_COLOR_ATTACHMENT0 + color);
  GLbitfield buffers = _kind == Kind::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
  if (withDepth) buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  // Source and destination rectangles are the same because OpenGL ES demands it when merging
  // samples. Depth and stencil can be copied only with `GL_NEAREST`.
  glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, buffers, GL_NEAREST);
  // The read buffer is remembered by the framebuffer itself, so it goes back to the first colour
  // for whoever reads next.
  if (_kind != Kind::Depth) glReadBuffer(GL_COLOR_ATTACHMENT0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
}

void Framebuffer::DrawInto(int color) const {
  Bind();
  const std::array<GLenum, 2> both{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  // OpenGL ES accepts only attachment i or `GL_NONE` at position i of the list. Colour 1 therefore
  // needs two entries, `GL_NONE` and then attachment 1, while colour 0 needs one. The framebuffer
  // remembers the choice, so a later plain `Bind` keeps it.
  const std::array<GLenum, 2> one{color == 0 ? GLenum{GL_COLOR_ATTACHMENT0} : GLenum{GL_NONE},
                                  GL_COLOR_ATTACHMENT1};
  glDrawBuffers(color == 0 ? 1 : 2, color < 0 ? both.data() : one.data());
}

void Framebuffer::AttachTexture(unsigned attachment, Texture::Format format) {
  _texture.emplace(_width, _height, format);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture->Name(), 0);
}

// The framebuffer must be bound already. Zero samples gives ordinary storage, and the caller has
// to keep the returned handle for as long as the attachment is used.
Handle Framebuffer::AttachStorage(unsigned attachment, unsigned format, int samples) const {
  GLuint created = 0;
  glGenRenderbuffers(1, &created);
  glBindRenderbuffer(GL_RENDERBUFFER, created);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, created);
  return {created, [](unsigned name) { glDeleteRenderbuffers(1, &name); }};
}

}  // namespace engine::gl
