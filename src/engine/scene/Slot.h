#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace engine {

namespace slots {

std::size_t NewIndex();
void* Find(std::size_t index);
void Keep(std::size_t index, std::shared_ptr<void> value, System* system);

template <class T>
std::size_t IndexOf() {
  static const std::size_t index = NewIndex();
  return index;
}

template <class T>
[[gnu::noinline]] T& Create() {
  auto value = std::make_shared<T>();
  System* system = nullptr;
  if constexpr (std::is_base_of_v<System, T>) system = value.get();
  Keep(IndexOf<T>(), value, system);
  return *value;
}

template <class Interface>
struct Provided {
  std::shared_ptr<Interface> service;
};

}  // namespace slots

/// The running app's one `T`, made at first use and gone when the app ends. A `System` also joins the frame.
template <class T>
T& Slot() {
  void* found = slots::Find(slots::IndexOf<T>());
  return found ? *static_cast<T*>(found) : slots::Create<T>();
}

/// Lets `service` answer for `Interface` in the running app. One that is a `System` also joins the frame.
template <class Interface, class Implementation>
Implementation& Provide(std::shared_ptr<Implementation> service) {
  if constexpr (std::is_base_of_v<System, Implementation>) JoinFrame(service);
  Slot<slots::Provided<Interface>>().service = service;
  return *service;
}

/// What was provided for `Interface`, or null.
template <class Interface>
Interface* FindService() {
  return Slot<slots::Provided<Interface>>().service.get();
}

/// What was provided for `Interface`; throws when nothing was.
template <class Interface>
Interface& Service() {
  Interface* service = FindService<Interface>();
  if (!service) ThrowEmptyRef(typeid(Interface*));
  return *service;
}

}  // namespace engine
