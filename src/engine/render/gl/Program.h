#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/Handle.h"
#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

namespace engine::gl {

/// The shaders `assets/shaders/NAME.vert` and `NAME.frag`, linked. The files carry no `#version` line and
/// no default precision: both are put in front, with one `#define` for each of `defines`.
class Program {
 public:
  /// Throws, with the compiler's message, when a file is missing or wrong.
  explicit Program(std::string_view name, const std::vector<std::string>& defines = {});

  void Use() const;

  /// Set a uniform of the program in use. One that the shaders do not read is ignored.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, Color value) const;
  void Set(const char* uniform, const Mat4& value) const;
  void Set(const char* uniform, std::span<const Vec4> values) const;

 private:
  int Location(const char* uniform) const;

  Handle _handle;
};

}  // namespace engine::gl
