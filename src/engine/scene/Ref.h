#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of whatever a `Ref` can point at, and of whatever can own a subscription.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  /// Expires when this is destroyed.
  std::weak_ptr<const void> Life() const { return _life; }

 private:
  std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A pointer that becomes empty when its target is destroyed. Using an empty one throws.
/// `T` may be only declared where a `Ref<T>` is a field.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : _target(&target), _life(target.Life()) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  /// The target, or null.
  T* Get() const { return _life.expired() ? nullptr : _target; }
  explicit operator bool() const { return !_life.expired(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (_life.expired()) ThrowEmptyRef(typeid(T*));
    return _target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace engine
