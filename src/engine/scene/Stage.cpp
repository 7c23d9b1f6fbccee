/*
 * Decides which component gets which hook and takes doomed objects and components apart. List
 * enters a component in one list per hook it uses, and Run walks such a list after RunStarts has
 * delivered the outstanding starts. Pause, focus and quit go through SendToActive instead, which
 * walks the object tree. Doom only queues, and nothing is freed until DestroyDoomed runs, so hooks
 * may doom objects while a list is being walked.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <bit>

#include "engine/scene/Log.h"

namespace engine {

Stage::Stage() {
  _top._active = true;
  _kept = &_top.AddChild("kept");
  _overlay = &_top.AddChild("overlay");
  _overlay->_overlay = true;
}

// Each hook must be a single bit among the lowest four, as its position is the index: a hook of
// value 4 has two trailing zeros and gets list 2.
std::vector<Ref<Component>>& Stage::ListFor(Component::Hook hook) {
  return _lists[std::countr_zero(static_cast<unsigned>(hook))];
}

void Stage::List(Component& component) {
  for (auto hook : {Component::kStart, Component::kPhysicsStep, Component::kFrame, Component::kLateFrame}) {
    // A second entry would have the component called twice per frame; `_listedFor` prevents it.
    if (!(component._hooks & hook) || (component._listedFor & hook)) continue;
    component._listedFor |= hook;
    ListFor(hook).emplace_back(component);
  }
}

bool Stage::GetsFrames(const Component& component) const {
  return component._running && (!covered || component._owner->_overlay);
}

void Stage::RunStarts() {
  auto& list = ListFor(Component::kStart);
  // The size is read anew each round, so a component that an OnStart lists is started in the same
  // pass. An index survives the vector growing, where an iterator would not.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (!component || !GetsFrames(*component) || !(component->_hooks & Component::kStart)) continue;
    // Cleared before the call, so no later pass starts it twice.
    component->_hooks &= ~Component::kStart;
    Guarded([&] { component->OnStart(); });
  }
  std::erase_if(list, [](const Ref<Component>& component) {
    if (!component) return true;
    // One that is running but covered keeps its place until it can start. One that stopped loses
    // its mark, so that List can enter it again.
    if (component->_running && (component->_hooks & Component::kStart)) return false;
    component->_listedFor &= ~Component::kStart;
    return true;
  });
}

void Stage::Run(Component::Hook hook, void (Component::*call)()) {
  RunStarts();
  auto& list = ListFor(hook);
  bool hasIdle = false;
  // The count is fixed up front: what a hook adds to this list waits for the next run, after its
  // OnStart. Idle entries are removed only after the loop, so that the indices hold.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (!component || !component->_running) {
      hasIdle = true;
    } else if (GetsFrames(*component) && !(component->_hooks & Component::kStart)) {
      Guarded([&] { (component->*call)(); });
    }
  }
  if (!hasIdle) return;
  std::erase_if(list, [hook](const Ref<Component>& component) {
    if (component && !component->_running) component->_listedFor &= ~hook;
    return !component || !component->_running;
  });
}

// Receivers are gathered first and sorted by build order, so a callback may change the tree
// without upsetting the walk. Each is checked again before its call, as an earlier one may have
// switched it off.
void Stage::SendToActive(const std::function<void(Component&)>& send) {
  std::vector<Component*> receivers;
  _top.Visit([&](Object& object) {
    if (!object._active) return;
    for (const auto& component : object._components) receivers.push_back(component.get());
  });
  std::ranges::sort(receivers, {}, &Component::_buildOrder);
  for (Component* component : receivers) {
    if (component->_created && component->IsActive()) Guarded([&] { send(*component); });
  }
}

void Stage::SendPause(bool paused) {
  SendToActive([paused](Component& component) { component.OnPause(paused); });
}

void Stage::SendFocus(bool focused) {
  SendToActive([focused](Component& component) { component.OnFocus(focused); });
}

void Stage::SendQuit() {
  SendToActive([](Component& component) { component.OnQuit(); });
  // The scene's objects are queued ahead of the kept and overlay ones, so their OnDestroy comes
  // first. The two roots stay, since `_kept` and `_overlay` point at them.
  for (const auto& child : _top._children) {
    if (child.get() != _kept && child.get() != _overlay) Doom(*child);
  }
  for (Object* root : {_kept, _overlay}) {
    for (const auto& child : root->_children) Doom(*child);
  }
  DestroyDoomed();
}

void Stage::DestroyDoomed() {
  // An OnDestroy may doom more, so this repeats until both queues are empty. Each batch is swapped
  // out first, leaving Doom a fresh vector to add to.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyComponent(*component);
    }
    DestroyObjects(std::exchange(_doomedObjects, {}));
  }
}

// All are disabled before any is destroyed, so that a last save can still reach its neighbours.
void Stage::DestroyObjects(const std::vector<Ref<Object>>& objects) {
  for (const auto& object : objects) {
    if (!object) continue;
    object->_dormant = true;
    object->RefreshActive();
  }
  std::vector<Component*> components;
  for (const auto& object : objects) {
    if (!object) continue;
    object->Visit([&](Object& below) {
      for (const auto& component : below._components) components.push_back(component.get());
    });
  }
  for (Component* component : components) SendDestroy(*component);
  // An object doomed twice, or along with its parent, may be gone by now, hence the second look at
  // the reference.
  for (const auto& object : objects) {
    if (object) object->Detach();
  }
}

void Stage::DestroyComponent(Component& component) {
  component.SetEnabled(false);
  SendDestroy(component);
  std::erase_if(component._owner->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void Stage::SendDestroy(Component& component) {
  // Clearing `_created` first limits OnDestroy to one call, even when a component was gathered
  // twice, and spares one that was never created.
  if (std::exchange(component._created, false)) Guarded([&] { component.OnDestroy(); });
}

}  // namespace engine
