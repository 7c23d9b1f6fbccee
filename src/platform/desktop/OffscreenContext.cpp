#include "platform/desktop/OffscreenContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "engine/render/gl/Framebuffer.h"
#include "platform/desktop/Allocator.h"

namespace pelvaro {
namespace {

using engine::gl::Framebuffer;

constexpr int kBytesPerPixel = 4;
constexpr int kWindowSide = 16;
constexpr std::uint8_t kOpaque = 255;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

struct OffscreenVideo {
  OffscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start offscreen video");
  }
  OffscreenVideo(const OffscreenVideo&) = delete;
  ~OffscreenVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct OffscreenContext::State {
  OffscreenVideo video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::optional<Framebuffer> framebuffer;
};

OffscreenContext::OffscreenContext(int width, int height) : _state(std::make_unique<State>()) {
  KeepFreedMemory();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  _state->window.reset(
      SDL_CreateWindow("", 0, 0, kWindowSide, kWindowSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (_state->window) _state->context.reset(SDL_GL_CreateContext(_state->window.get()));
  if (!_state->context) Fail("No OpenGL ES 3 (install libegl-mesa0 and libgl1-mesa-dri)");
  Resize(width, height);
}

OffscreenContext::~OffscreenContext() { SDL_GL_MakeCurrent(_state->window.get(), _state->context.get()); }

void OffscreenContext::Bind() const {
  SDL_GL_MakeCurrent(_state->window.get(), _state->context.get());
  _state->framebuffer->Bind();
}

void OffscreenContext::Resize(int width, int height) {
  SDL_GL_MakeCurrent(_state->window.get(), _state->context.get());
  _state->framebuffer = Framebuffer(width, height, Framebuffer::Kind::ColorAndDepth);
}

void OffscreenContext::Finish() const { glFinish(); }

int OffscreenContext::Width() const { return _state->framebuffer->Width(); }

int OffscreenContext::Height() const { return _state->framebuffer->Height(); }

std::vector<std::uint8_t> OffscreenContext::ReadPixels() const {
  const std::size_t pitch = static_cast<std::size_t>(Width()) * kBytesPerPixel;
  std::vector<std::uint8_t> pixels(pitch * Height());
  Bind();
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (int top = 0, bottom = Height() - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* row = pixels.data() + top * pitch;
    std::swap_ranges(row, row + pitch, pixels.data() + bottom * pitch);
  }
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += kBytesPerPixel) pixels[alpha] = kOpaque;
  return pixels;
}

engine::Color OffscreenContext::Pixel(int x, int y) const {
  std::array<std::uint8_t, kBytesPerPixel> bytes{};
  Bind();
  glReadPixels(x, Height() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  return engine::Rgb(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
}

void OffscreenContext::SavePng(const std::string& path) const {
  std::vector<std::uint8_t> pixels = ReadPixels();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Width(), Height(), kBytesPerPixel * 8,
                                         Width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("Cannot write " + path);
}

}  // namespace pelvaro
