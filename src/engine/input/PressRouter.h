#pragma once

#include "engine/input/Input.h"

namespace engine {

class Pressable;

/// Hands each pointer to the `Pressable` it came down on. That one keeps it until it is lifted.
class PressRouter : public System {
 public:
  void HandleInput() override;

 private:
  static Pressable* Press(const Pointer& pointer);
  static Pressable* HolderOf(const Pointer& pointer);
  static void Follow(Pressable& holder, const Pointer& pointer);
};

}  // namespace engine
