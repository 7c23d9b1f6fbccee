#pragma once

#include <utility>

namespace engine::gl {

/// Owns one OpenGL object name. Like everything in this folder, it must die before its context does.
class Handle {
 public:
  using Release = void (*)(unsigned name);

  Handle() = default;
  Handle(unsigned name, Release release) : _name(name), _release(release) {}
  Handle(Handle&& other) noexcept { *this = std::move(other); }
  Handle& operator=(Handle&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_release, other._release);
    return *this;
  }
  ~Handle() {
    if (_name != 0) _release(_name);
  }

  unsigned Name() const { return _name; }

 private:
  unsigned _name = 0;
  Release _release = nullptr;
};

}  // namespace engine::gl
