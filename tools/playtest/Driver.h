#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Launch.h"
#include "engine/scene/Math.h"
#include "engine/storage/Store.h"

namespace pelvaro {

struct FrameCosts {
  double logicMs = 0;
  double drawMs = 0;
  /// The longest drawing of the frames measured.
  double slowestDrawMs = 0;
  int triangles = 0;
  int drawCalls = 0;
  int objects = 0;
  double memoryMb = 0;
};

/// Plays the real game without a window, on a virtual clock at 60 frames a second. An operation that cannot
/// be done throws an error that says why.
class Driver {
 public:
  Driver();
  virtual ~Driver();

  /// In the usual first scene unless one is named.
  void Launch(const std::string& scene = "");
  /// As a player would.
  void Quit();
  /// With no event and no flush.
  void Kill();
  bool IsRunning() const { return _app != nullptr; }

  void Frames(int count = 1);
  void Wait(double seconds);
  /// False when the condition has not come true after `limit` seconds.
  bool WaitUntil(const std::function<bool()>& condition, double limit = 60);
  /// Moves the wall clock on; a running app spends that time in the background.
  void Away(double seconds);

  /// See `Reach` for what a name may be.
  void Tap(std::string_view name);
  void Tap(engine::Vec2 pixel);
  /// False, and nothing happens, when a player could not hit it now.
  bool TryTap(std::string_view name);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  void Scroll(engine::Vec2 pixel, float steps);
  void Key(const std::string& name);
  void Type(const std::string& text);

  /// Hands over the store, also between launches.
  void WithStore(const std::function<void(engine::Store&)>& use);

  void Shot(const std::string& pngPath);
  /// Draws the screen, and answers it as opaque RGBA bytes, top row first.
  std::vector<std::uint8_t> Picture();
  /// Plays and draws that many frames.
  FrameCosts Stats(int frames = 60);

  /// In frames, over all launches so far.
  double SecondsPlayed() const;
  /// Exceptions caught in all launches so far.
  int ExceptionCount() const;

  /// For the next launch.
  LaunchOptions options;
  /// In portrait; a landscape scene gets it turned.
  glm::ivec2 screenSize{540, 960};

 private:
  struct Graphics;

  engine::App& Running() const;
  void FollowOrientation() const;
  void Draw();

  std::unique_ptr<Graphics> _graphics;
  std::unique_ptr<engine::App> _app;
  int _earlierExceptions = 0;
  std::int64_t _framesPlayed = 0;
};

}  // namespace pelvaro
