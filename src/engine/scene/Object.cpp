/*
 * Keeps a tree of objects in which each parent owns its children, and passes activity, layer and
 * transform changes down it. Activity changes first settle the flags of a whole subtree and only
 * then call its components, in build order. Transform setters store local values and mark world
 * matrices stale, and `WorldMatrix` rebuilds them on demand. Changes made inside a physics step
 * also save the value from before it, which `DrawMatrix` uses to blend between steps.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Slot.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace engine {

Object& Object::SetName(std::string name) {
  _name = std::move(name);
  return *this;
}

Object& Object::SetTag(std::string tag) {
  _tag = std::move(tag);
  return *this;
}

Object& Object::SetLayer(int layer) {
  Visit([layer](Object& object) { object._layer = layer; });
  return *this;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
  Object& child = *_children.emplace_back(std::make_unique<Object>(std::move(name)));
  child._parent = this;
  child._layer = _layer;
  // The flag can be copied without `RefreshActive`, since a new child has no components to tell.
  child._active = _active;
  child._overlay = _overlay;
  child._position = localPosition;
  return child;
}

Object& Object::Instantiate(std::string name, const Template& build) {
  Object& child = AddChild(std::move(name));
  // While dormant, the object and whatever is built below it stay inactive. Clearing the flag and
  // refreshing then wakes the finished subtree in one pass.
  child._dormant = true;
  child._active = false;
  build(child);
  child._dormant = false;
  child.RefreshActive();
  return child;
}

Component& Object::Attach(std::unique_ptr<Component> owned, std::uint8_t hooks) {
  Component& component = *_components.emplace_back(std::move(owned));
  component._owner = this;
  component._hooks = hooks;
  // `RefreshActive` sorts by this number, so components are called in the order they were
  // attached, wherever they sit in the subtree.
  component._buildOrder = Slot<Stage>().NextBuildOrder();
  component.Create();
  component.FollowObject();
  return component;
}

void Object::Destroy() { Slot<Stage>().Doom(*this); }

void Object::DestroyAfter(float seconds) {
  Tween().Wait(seconds).Then([this] { Destroy(); });
}

void Object::DestroyChildren() {
  // Switching a child off takes effect now, while its removal waits. The loop uses an index
  // because component code run here may add children, which would invalidate iterators.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->SetActive(false).Destroy();
}

Object& Object::SetActive(bool active) {
  if (active == _activeSelf) return *this;
  _activeSelf = active;
  RefreshActive();
  return *this;
}

void Object::RefreshActive() {
  // The components are collected before any is called, so their code sees final flags throughout
  // the subtree. Two passes let each one be created before the first follows its object's new
  // state.
  std::vector<Component*> affected;
  SpreadActive(affected);
  std::ranges::sort(affected, {}, &Component::_buildOrder);
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->FollowObject();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_dormant && (!_parent || _parent->_active);
  // Objects below depend on this flag alone from above, so when it stays the same the walk can end
  // here. A child switched off by itself likewise shields its own subtree.
  if (active == _active) return;
  _active = active;
  for (const auto& component : _components) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->SpreadActive(affected);
}

// Needs a parent. The caller receives ownership and must put the object under a parent again or
// let it be destroyed.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  // Ownership is moved out first, as erasing a filled slot would delete this object.
  auto self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

Object& Object::SetParent(Object& parent) {
  if (&parent == _parent) return *this;
  parent._children.push_back(Detach());
  _parent = &parent;
  Visit([&](Object& object) { object._overlay = parent._overlay; });
  // The saved values belong to the old parent's space, so blending from them would draw a false
  // path.
  _movedInStep = _turnedInStep = -1;
  Moved();
  RefreshActive();
  return *this;
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

Object& Object::SetSiblingIndex(int index) {
  // `Detach` clears `_parent`, so it has to be remembered here.
  Object& parent = *_parent;
  auto self = Detach();
  _parent = &parent;
  // The count is read after detaching. Of three children, index 3 is clamped to 2, which is the
  // end of the remaining two.
  parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
  return *this;
}

Object& Object::BringToFront() { return SetSiblingIndex(_parent->ChildCount()); }

// Searches depth first, so a match deep under an early child wins over a later direct child.
Object* Object::Find(std::string_view name) {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Object* found = child->Find(name)) return found;
  }
  return nullptr;
}

void Object::Visit(const std::function<void(Object&)>& visitor) {
  visitor(*this);
  // An index lets the visitor add children during the walk; those appended here are visited too.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(visitor);
}

template <class T>
void Object::RememberBeforeStep(T& before, const T& current, std::int64_t& changedInStep) {
  const auto& time = Slot<Time::State>();
  // Outside a step, or on an inactive object, a change is drawn at once: -1 marks that there is
  // nothing to blend.
  if (!time.inStep || !_active) {
    changedInStep = -1;
  } else if (changedInStep != time.step) {
    // Only the first change in a step saves the old value. Going from 0 to 1 and then to 3 in one
    // step keeps 0, so drawing blends from 0 to 3.
    changedInStep = time.step;
    before = current;
  }
}

Object& Object::SetLocalPosition(Vec3 position) {
  if (position == _position) return *this;
  RememberBeforeStep(_positionBeforeStep, _position, _movedInStep);
  _position = position;
  Moved();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  if (rotation == _rotation) return *this;
  RememberBeforeStep(_rotationBeforeStep, _rotation, _turnedInStep);
  _rotation = rotation;
  Moved();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  _scale = scale;
  Moved();
  return *this;
}

Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Object& Object::SetPosition(Vec3 position) {
  // Under an identity parent the inverse is skipped, which stores the position without rounding
  // and lets `SetLocalPosition` recognise an unchanged one.
  const bool sameSpace = !_parent || _parent->WorldMatrix() == Mat4{1};
  return SetLocalPosition(sameSpace ? position : _parent->ToLocal(position));
}

Object& Object::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation because rotations are unit quaternions.
  return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Object& Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Direction(point - Position());
  return direction == Vec3{0} ? *this : SetRotation(Facing(direction, up));
}

Object& Object::Teleport(Vec3 position) {
  SetPosition(position);
  // This must follow `SetPosition`, which may have just recorded a motion to blend.
  _movedInStep = _turnedInStep = -1;
  return *this;
}

// Whatever is below a stale object is stale too, so the walk can stop there.
void Object::Moved() {
  if (_worldIsStale) return;
  _worldIsStale = true;
  for (const auto& child : _children) child->Moved();
}

const Mat4& Object::WorldMatrix() const {
  // Refreshing also refreshes the parents, so no fresh object is left below a stale one. `Moved`
  // depends on that when it stops early.
  if (_worldIsStale) {
    _world = Compose(_position, _rotation, _scale);
    if (_parent) _world = _parent->WorldMatrix() * _world;
    _worldIsStale = false;
  }
  return _world;
}

Mat4 Object::DrawMatrix() const {
  const auto& time = Slot<Time::State>();
  const Object* mover = this;
  // Looks for motion in the latest step here or above. Without any, the cached world matrix is
  // already right.
  while (mover && mover->_movedInStep != time.step && mover->_turnedInStep != time.step)
    mover = mover->_parent;
  if (!mover) return WorldMatrix();

  // Half a physics step after the last one gives 0.5, midway between the old and new values; the
  // clamp prevents drawing beyond the new one.
  const float blend = Clamp01(static_cast<float>(time.sinceStep) / Time::kPhysicsStep);
  const Vec3 position = _movedInStep == time.step ? Lerp(_positionBeforeStep, _position, blend) : _position;
  const Quat rotation =
      _turnedInStep == time.step ? glm::slerp(_rotationBeforeStep, _rotation, blend) : _rotation;
  const Mat4 local = Compose(position, rotation, _scale);
  // The parent blends its own motion as well, so a still child of a moving parent is drawn
  // smoothly.
  return _parent ? _parent->DrawMatrix() * local : local;
}

}  // namespace engine
