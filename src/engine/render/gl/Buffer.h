#pragma once

#include <cstddef>
#include <span>

#include "engine/render/gl/Handle.h"

namespace engine::gl {

class Buffer {
 public:
  enum class Kind { Vertices, Indices };
  enum class Usage { Static, EveryFrame };

  explicit Buffer(Kind kind = Kind::Vertices, Usage usage = Usage::Static);

  /// An index buffer attaches itself to the vertex array that is bound.
  void Bind() const;

  /// Binds the buffer and replaces all it holds with a vector, array or span.
  template <class Items>
  void Upload(const Items& items) {
    UploadBytes(std::as_bytes(std::span(items)));
  }

 private:
  void UploadBytes(std::span<const std::byte> bytes);

  Handle _handle;
  unsigned _target = 0;
  unsigned _usage = 0;
};

}  // namespace engine::gl
