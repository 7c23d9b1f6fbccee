#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Slot.h"

namespace engine {

/// Gives a component `T::Instance()`: `class Foo : public Component, public Singleton<Foo>`.
template <class T>
class Singleton {
 public:
  /// Empty until one has claimed it, and again when that one is destroyed.
  static const Ref<T>& Instance() { return Slot<Claim>().holder; }

 protected:
  /// Call first in `OnCreate`. When another holds the place this answers false, and the object is destroyed
  /// without being enabled.
  bool ClaimInstance() {
    T& self = static_cast<T&>(*this);
    if (Instance() && Instance() != &self) {
      self.Owner().SetActive(false).Destroy();
      return false;
    }
    TakeInstance();
    return true;
  }

  /// Takes the place from whoever holds it.
  void TakeInstance() { Slot<Claim>().holder = static_cast<T&>(*this); }

 private:
  struct Claim {
    Ref<T> holder;
  };
};

}  // namespace engine
