#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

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
    case Kind::Multisampled:
      _color = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
      _depth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples);
      break;
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot draw a picture of " + std::to_string(width) + "x" +
                             std::to_string(height));
  }
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _handle.Name());
  glViewport(0, 0, _width, _height);
}

void Framebuffer::CopyToBound() const {
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _handle.Name());
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height,
                    _kind == Kind::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
}

void Framebuffer::AttachTexture(unsigned attachment, Texture::Format format) {
  _texture.emplace(_width, _height, format);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture->Name(), 0);
}

Handle Framebuffer::AttachStorage(unsigned attachment, unsigned format, int samples) const {
  GLuint created = 0;
  glGenRenderbuffers(1, &created);
  glBindRenderbuffer(GL_RENDERBUFFER, created);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, created);
  return {created, [](unsigned name) { glDeleteRenderbuffers(1, &name); }};
}

}  // namespace engine::gl
