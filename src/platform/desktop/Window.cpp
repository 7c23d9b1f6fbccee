#include "platform/desktop/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/input/Input.h"
#include "platform/desktop/Allocator.h"

namespace pelvaro {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using Span = std::chrono::duration<double>;

constexpr float kShareOfDisplay = 0.9f;
constexpr float kLongestSide = 1280;
constexpr int kSmallestSide = 240;
constexpr Span kBackgroundPoll{0.1};

/// The largest phone-shaped window that sits comfortably on the display.
glm::ivec2 FittingSize(Orientation orientation) {
  const Vec2 shape = orientation == Orientation::Portrait ? Vec2{9.0f / 16, 1} : Vec2{1, 9.0f / 16};
  SDL_Rect display{0, 0, 1280, 960};
  SDL_GetDisplayUsableBounds(0, &display);
  const Vec2 room = Vec2{display.w, display.h} * kShareOfDisplay / shape;
  return shape * std::min({room.x, room.y, kLongestSide});
}

// With no display SDL falls back on a driver that shows nothing, which helps only one who asked for it.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// A game started with the drivers that show nothing has no one to tell in a window.
bool IsAskedForNoDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

void HandleWindow(const SDL_WindowEvent& event, App& app) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: app.EnterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: app.EnterForeground(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: app.Blink(); break;
    default: break;
  }
}

}  // namespace

void ShowStopMessage(const std::string& message) {
  if (IsAskedForNoDisplay()) return;
  // With no display this fails at once, and the line on the terminal has said it all.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pelvaro", message.c_str(), nullptr);
}

Window::Window(const char* title) {
  KeepFreedMemory();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
    throw std::runtime_error("There is no display. Start the game from a desktop, or with xvfb-run ./play.");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const glm::ivec2 size = FittingSize(_orientation);
  _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    throw std::runtime_error(
        fmt::format("OpenGL ES 3 is not available ({}). Install libegl-mesa0 and libgl1-mesa-dri, or your "
                    "graphics driver.",
                    SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(_window, kSmallestSide, kSmallestSide);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ReportSize() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
  Screen::Current().size = glm::max(pixels, 1);
}

void Window::Run(App& app, const std::function<void()>& draw) {
  auto last = Clock::now();
  while (!app.WantsQuit()) {
    const auto now = Clock::now();
    const double elapsed = Span(now - std::exchange(last, now)).count();
    const bool wasAway = app.IsInBackground();
    if (wasAway) app.PassTime(elapsed);

    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, app);
    FollowScreenRequests();
    ReportSize();
    app.Frame(wasAway ? 0 : elapsed);
    if (app.IsInBackground()) {
      std::this_thread::sleep_for(kBackgroundPoll);
      continue;
    }
    Guarded(draw);
    SDL_GL_SwapWindow(_window);
    // A little short of a whole frame, so that a display which paces the game itself is never missed.
    std::this_thread::sleep_until(now + Span(0.97 / std::max(Screen::Current().targetFrameRate, 1)));
  }
}

void Window::Handle(const SDL_Event& event, App& app) const {
  switch (event.type) {
    case SDL_QUIT: app.RequestQuit(); break;
    case SDL_APP_LOWMEMORY: app.lowMemory.Raise(); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window, app); break;
    case SDL_KEYDOWN: Input::Current().PressKey(SDL_GetKeyName(event.key.keysym.sym)); break;
    case SDL_TEXTINPUT: Input::Current().Type(event.text.text); break;
    default: HandlePointer(event); break;
  }
}

void Window::HandlePointer(const SDL_Event& event) const {
  Input& input = Input::Current();
  const Vec2 pixels = Screen::Current().size;
  const auto mouseAt = [&](int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    return Vec2{x, y} * pixels / Vec2{points};
  };
  const auto fingerAt = [&] { return Vec2{event.tfinger.x, event.tfinger.y} * pixels; };
  // The mouse is pointer 0.
  const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0xFFFF) + 1; };

  switch (event.type) {
    case SDL_MOUSEMOTION: input.Move(mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Scroll(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN: input.Press(fingerAt(), finger()); break;
    case SDL_FINGERMOTION: input.Move(fingerAt(), finger()); break;
    case SDL_FINGERUP: input.Release(fingerAt(), finger()); break;
    default: break;
  }
}

void Window::FollowScreenRequests() {
  const Screen& screen = Screen::Current();
  if (std::exchange(_orientation, screen.orientation) != screen.orientation) {
    const glm::ivec2 size = FittingSize(_orientation);
    SDL_SetWindowSize(_window, size.x, size.y);
    SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  if (std::exchange(_keepsAwake, screen.keepAwake) != screen.keepAwake) {
    _keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

}  // namespace pelvaro
