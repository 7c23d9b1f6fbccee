#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

/// What an animator does in one state.
struct Clip {
  struct Cue {
    float seconds = 0;
    std::function<void()> action;
  };

  float seconds = 1;
  bool loop = true;
  /// Poses the objects for a progress from 0 to 1. A clip that does not loop holds its last pose.
  std::function<void(float progress)> pose = nullptr;
  /// Each is called once in every round, however long a frame is.
  std::vector<Cue> events = {};
  /// The state that follows a clip that does not loop.
  std::string next = {};
};

/// Plays one of several named clips in scaled time. It begins in the first state added, and is back there
/// after it was hidden; its parameters keep their values.
///
///     animator.AddState("Idle", {}).AddState("Walk", {.seconds = 0.6f, .pose = SwingLegs});
///     animator.AddTransition("Idle", "Walk", "IsWalk", true).AddTransition("Walk", "Idle", "IsWalk", false);
class Animator : public Component {
 public:
  Animator& AddState(std::string name, Clip clip);
  /// Goes from one state to the other in any frame in which the parameter has that value.
  Animator& AddTransition(std::string_view from, std::string_view to, std::string parameter, bool value);
  /// A joint is put back as it is now before every pose, so a clip need only set what it moves, and it glides
  /// from one state's pose into the next.
  Animator& AddJoint(Object& joint);

  /// Starts that state from its beginning. Throws when there is none of that name.
  void Play(std::string_view state);
  const std::string& State() const { return _states.at(_current).name; }

  void SetBool(std::string_view parameter, bool value);
  /// False until it is set.
  bool GetBool(std::string_view parameter) const;

  float speed = 1;
  float glideSeconds = 0.15f;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct Transition {
    std::size_t to = 0;
    std::string parameter;
    bool value = false;
  };
  struct NamedState {
    std::string name;
    Clip clip;
    std::vector<Transition> transitions;
  };
  struct Placing {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };
  struct Joint {
    Ref<Object> object;
    Placing rest;
    Placing glidesFrom;
  };

  static Placing PlacingOf(const Object& object);
  static void Place(Object& object, const Placing& placing);
  std::size_t IndexOf(std::string_view state) const;
  void Enter(std::size_t state);
  void FollowTransitions();
  void Pose();
  /// Answers false when an event has left the state.
  bool RaiseEvents(double from, double to);

  std::vector<NamedState> _states;
  std::vector<Joint> _joints;
  std::map<std::string, bool, std::less<>> _parameters;
  std::size_t _current = 0;
  /// Since the state was entered.
  double _time = 0;
  bool _gliding = false;
  unsigned _entries = 0;
};

}  // namespace engine
