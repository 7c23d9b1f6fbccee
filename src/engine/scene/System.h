#pragma once

#include <memory>

namespace engine {

/// A facility that takes part in every frame without being in a scene. It joins through `Slot` or `Provide`.
/// While the game is covered it gets everything but physics steps.
class System {
 public:
  /// Systems are called in this order, and within one rank in the order in which they joined.
  enum class Rank { Devices, Screens, Usual, Storage };

  virtual ~System() = default;
  virtual Rank Order() const { return Rank::Usual; }

  virtual void BeginFrame() {}
  /// Before any component's physics step or frame. Screens have had the pointer before the usual rank sees
  /// it.
  virtual void HandleInput() {}
  /// After the components' `OnPhysicsStep`.
  virtual void PhysicsStep() {}
  /// After destruction and scene changes.
  virtual void EndFrame() {}
  /// After a pause, a loss of focus or the quit has been delivered: there may be no further frame.
  virtual void Suspended() {}
  virtual void Resumed() {}
  /// After the quit has been delivered and the systems suspended: the last call of a run that is not
  /// killed.
  virtual void Ending() {}
};

/// Has the running app call `system` for as long as someone keeps it alive.
void JoinFrame(const std::shared_ptr<System>& system);

}  // namespace engine
