#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A component that puts meshes in the picture. While its object is hidden it costs nothing.
class Drawable : public Component {
 public:
  /// Only reads: the game behaves the same whether or not it is ever called.
  virtual void Submit(DrawList& list) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
