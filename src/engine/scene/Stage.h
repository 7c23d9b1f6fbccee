#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// The engine's bookkeeping of all objects: who gets which hook, and who goes at the end of the frame.
class Stage {
 public:
  Stage();

  /// Holds the current scene, the kept objects and the overlay.
  Object& Top() { return _top; }
  Object& Kept() { return *_kept; }
  Object& Overlay() { return *_overlay; }

  std::uint64_t NextBuildOrder() { return ++_built; }
  void List(Component& component);
  void Doom(Object& object) { _doomedObjects.emplace_back(object); }
  void Doom(Component& component) { _doomedComponents.emplace_back(component); }

  void RunPhysicsStep() { Run(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  void RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
  void RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }
  void RunStarts();
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();
  void DestroyDoomed();

  /// While set, only the overlay gets frames.
  bool covered = false;

 private:
  std::vector<Ref<Component>>& ListFor(Component::Hook hook);
  void Run(Component::Hook hook, void (Component::*call)());
  void SendToActive(const std::function<void(Component&)>& send);
  bool GetsFrames(const Component& component) const;
  void DestroyObjects(const std::vector<Ref<Object>>& objects);
  void DestroyComponent(Component& component);
  static void SendDestroy(Component& component);

  Object _top{"top"};
  Object* _kept = nullptr;
  Object* _overlay = nullptr;
  std::uint64_t _built = 0;
  std::array<std::vector<Ref<Component>>, 4> _lists;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace engine
