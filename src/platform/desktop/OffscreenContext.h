#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Color.h"

namespace pelvaro {

/// An OpenGL ES 3 context that needs no display, with a framebuffer to draw into. It must outlive
/// everything that draws with it.
class OffscreenContext {
 public:
  /// Leaves the context current and the framebuffer bound. Throws when there is no OpenGL ES 3.
  OffscreenContext(int width, int height);
  ~OffscreenContext();

  /// Makes the context current and binds the framebuffer, with the viewport on the whole of it.
  void Bind() const;
  /// Binds a new, blank framebuffer of this size.
  void Resize(int width, int height);
  /// Returns once all drawing asked for so far is done.
  void Finish() const;

  int Width() const;
  int Height() const;

  /// The picture as opaque RGBA bytes, top row first.
  std::vector<std::uint8_t> ReadPixels() const;
  /// One pixel, counted from the top left.
  engine::Color Pixel(int x, int y) const;
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace pelvaro
