#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Job.h"

namespace engine {

class Object;

/// The workings of a tween or a sequence of tweens.
class TweenJob : public Job {
 public:
  /// What a tween writes. When it starts it takes over from the object's other tweens that share a bit with
  /// it.
  enum Property : std::uint16_t {
    kNone = 0,
    kX = 1,
    kY = 2,
    kZ = 4,
    kPosition = kX | kY | kZ,
    kRotation = 8,
    kScaleX = 16,
    kScaleY = 32,
    kScaleZ = 64,
    kScale = kScaleX | kScaleY | kScaleZ,
    kOpacity = 128,
    kTint = 256,
    kFill = 512,
    kSize = 1024,
  };
  /// Sets the value for an eased share of the way.
  using Setter = std::function<void(float)>;

  void Advance() override;
  void Complete();
  void AddStep(const std::shared_ptr<TweenJob>& step, bool withPrevious);

  Object* target = nullptr;
  std::uint16_t properties = kNone;
  /// Reads the starting value, and answers how to go on from it.
  std::function<Setter()> begin;
  /// For punches and shakes, which must leave no trace when they are taken over.
  bool returnsToStart = false;
  float duration = 0;
  float delay = 0;
  Easing easing = Easing::OutQuad;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  bool realTime = false;
  std::vector<std::function<void()>> completions;

 private:
  struct Step {
    std::shared_ptr<TweenJob> tween;
    float start = 0;
    bool finished = false;
  };

  float Length() const;
  bool Seek(double time);
  void SeekSteps(int pass, float time);
  void Start();
  void RunCompletions();

  Setter _set;
  bool _started = false;
  double _elapsed = 0;
  int _pass = 0;
  std::vector<Step> _steps;
};

}  // namespace engine
