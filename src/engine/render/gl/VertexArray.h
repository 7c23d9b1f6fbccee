#pragma once

#include <cstddef>

#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// Where one shader input lies in a vertex buffer.
struct Attribute {
  enum class Type { Float, UnitByte };

  unsigned location = 0;
  int components = 4;
  std::size_t stride = 0;
  std::size_t offset = 0;
  Type type = Type::Float;
  bool perInstance = false;
};

class VertexArray {
 public:
  VertexArray();

  void Bind() const;

  /// Binds the array and feeds the attribute from the vertex buffer that is bound.
  void Feed(const Attribute& attribute) const;

 private:
  Handle _handle;
};

}  // namespace engine::gl
