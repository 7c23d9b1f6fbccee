#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tweener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

/// Builds a subtree into the object it is given.
using Template = std::function<void(Object&)>;

/// A named node of a scene, with a transform, components and children.
class Object final : public Tracked {
 public:
  explicit Object(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  Object& SetName(std::string name);
  const std::string& Tag() const { return _tag; }
  Object& SetTag(std::string tag);
  /// From 0 to 31, for the masks of cameras and ray casts. A new child starts on its parent's layer.
  int Layer() const { return _layer; }
  Object& SetLayer(int layer);

  Object& AddChild(std::string name, Vec3 localPosition = Vec3{0});
  /// Adds a child that comes alive only when `build` has finished with it.
  Object& Instantiate(std::string name, const Template& build);
  /// On an active object the component is created at once, before its fields can be set: see `Instantiate`.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(component), Component::HooksOf<T>()));
  }
  /// At the end of the frame, with all below it.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();

  Object& SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  /// Whether this and all above it are active, in a scene that has come alive.
  bool IsActive() const { return _active; }
  /// Whether this stands under `Scenes::Overlay()`.
  bool IsOverlay() const { return _overlay; }

  Object* Parent() const { return _parent; }
  /// Keeps the local transform.
  Object& SetParent(Object& parent);
  const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones; an index past the end makes it the last.
  Object& SetSiblingIndex(int index);
  Object& BringToFront();
  /// The first object below this one with that name, active or not; null when there is none.
  Object* Find(std::string_view name);
  /// Visits this and all below it, parents first.
  void Visit(const std::function<void(Object&)>& visitor);

  /// The first component of that type, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// As `Find`, but throws when there is none.
  template <class T>
  T& Get() const {
    return *Ref<T>(Find<T>());
  }
  /// On this object or the nearest above it.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !_parent ? found : _parent->FindAbove<T>();
  }
  /// On this object and all below it, active or not.
  template <class T>
  std::vector<T*> FindAllBelow() {
    std::vector<T*> all;
    Visit([&](Object& object) {
      if (T* found = object.Find<T>()) all.push_back(found);
    });
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalAngles() const { return ToAngles(_rotation); }
  Vec3 LocalScale() const { return _scale; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalAngles(Vec3 degrees) { return SetLocalRotation(FromAngles(degrees)); }
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Angles() const { return ToAngles(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& SetAngles(Vec3 degrees) { return SetRotation(FromAngles(degrees)); }
  Object& LookAt(Vec3 point, Vec3 up = kUp);
  /// Like `SetPosition`, but inside a physics step the way there is not drawn.
  Object& Teleport(Vec3 position);

  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4{localPoint, 1}; }
  Vec3 ToLocal(Vec3 worldPoint) const { return glm::inverse(WorldMatrix()) * Vec4{worldPoint, 1}; }
  const Mat4& WorldMatrix() const;
  /// The world matrix, with motion made in the last physics step blended to the moment of this frame.
  Mat4 DrawMatrix() const;

  Tweener Tween() { return Tweener(*this); }

 private:
  friend class Stage;
  friend class Tweener;
  friend class TweenJob;

  Component& Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void Moved();
  template <class T>
  void RememberBeforeStep(T& before, const T& current, std::int64_t& changedInStep);

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _active = false;
  bool _dormant = false;  // Being built or being destroyed.
  bool _overlay = false;

  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::weak_ptr<TweenJob>> _tweens;

  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  mutable Mat4 _world{1};
  mutable bool _worldIsStale = true;

  Vec3 _positionBeforeStep{0};
  Quat _rotationBeforeStep = kNoRotation;
  std::int64_t _movedInStep = -1;
  std::int64_t _turnedInStep = -1;
};

}  // namespace engine
