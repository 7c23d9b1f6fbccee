/*
 * Creates a vertex or index buffer object and refills it. Target and usage hint are settled at
 * construction and serve each later bind and upload, while the size may change with every upload.
 */
#include "engine/render/gl/Buffer.h"

#include <GLES3/gl3.h>

namespace engine::gl {

Buffer::Buffer(Kind kind, Usage usage)
    : _target(kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER),
      _usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
  GLuint created = 0;
  glGenBuffers(1, &created);
  _handle = Handle(created, [](unsigned name) { glDeleteBuffers(1, &name); });
}

void Buffer::Bind() const { glBindBuffer(_target, _handle.Name()); }

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
  Bind();
  glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), _usage);
}

}  // namespace engine::gl
