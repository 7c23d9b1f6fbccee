#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Moment = std::chrono::system_clock::time_point;

/// The only clocks of the game. Durations are seconds.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  /// The scaled length of this frame, at most 1/3 s; inside a physics step, that step's length.
  static float Delta();
  static float UnscaledDelta();

  /// Since launch. Scaled and unscaled time pass only in the game's frames; real time always.
  static double Scaled();
  static double Unscaled();
  static double Real();
  static Moment Wall();

  static float Scale();
  static void SetScale(float scale);

  static std::int64_t FrameCount();

 private:
  friend class App;
  friend class Object;

  struct State {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    std::int64_t frame = 0;
    std::int64_t step = 0;
    double sinceStep = 0;
    bool inStep = false;
    bool followsSystemClock = false;
    Moment wall;
  };
};

}  // namespace engine
