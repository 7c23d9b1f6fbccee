#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/App.h"
#include "engine/scene/Screen.h"

struct SDL_Window;
union SDL_Event;

namespace pelvaro {

/// The game's window with its OpenGL ES context. It stands in for the phone: minimising it is a trip to the
/// background, and closing it, SIGINT and SIGTERM end the game.
class Window {
 public:
  /// Throws, saying what to do, when there is no display or no OpenGL ES 3.
  explicit Window(const char* title);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Tells the running app how large the screen is.
  void ReportSize() const;
  /// Plays and draws frames until the player or the game wants to quit.
  void Run(engine::App& app, const std::function<void()>& draw);

 private:
  void Handle(const SDL_Event& event, engine::App& app) const;
  void HandlePointer(const SDL_Event& event) const;
  void FollowScreenRequests();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  engine::Orientation _orientation = engine::Orientation::Portrait;
  bool _keepsAwake = false;
};

/// Tells the player in a window of its own why the game stops, and waits until it is closed. Where there is
/// no display, or the game was asked to run without one, it shows nothing and returns at once.
void ShowStopMessage(const std::string& message);

}  // namespace pelvaro
