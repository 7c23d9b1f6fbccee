/*
 * Records how shader inputs are read from vertex buffers, so that binding the array later restores
 * the whole layout.
 */
#include "engine/render/gl/VertexArray.h"

#include <GLES3/gl3.h>

namespace engine::gl {

VertexArray::VertexArray() {
  GLuint created = 0;
  glGenVertexArrays(1, &created);
  _handle = Handle(created, [](unsigned name) { glDeleteVertexArrays(1, &name); });
}

void VertexArray::Bind() const { glBindVertexArray(_handle.Name()); }

void VertexArray::Feed(const Attribute& attribute) const {
  const bool bytes = attribute.type == Attribute::Type::UnitByte;
  Bind();
  glEnableVertexAttribArray(attribute.location);
  // This call ties the attribute to the buffer now bound to `GL_ARRAY_BUFFER`. `bytes` also serves
  // as the normalising flag, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute.location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                        static_cast<GLsizei>(attribute.stride),
                        reinterpret_cast<const void*>(attribute.offset));
  glVertexAttribDivisor(attribute.location, attribute.perInstance ? 1 : 0);
}

}  // namespace engine::gl
