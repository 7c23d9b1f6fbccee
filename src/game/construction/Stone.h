#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace pelvaro {

class Buildable;

/// A light handle on one stone of a model. It is false when it names none, or when the model is gone.
class Stone {
 public:
  Stone() = default;
  Stone(engine::Ref<Buildable> model, int index) : _model(std::move(model)), _index(index) {}

  explicit operator bool() const { return static_cast<bool>(_model); }
  /// In the world.
  engine::Vec3 Position() const;
  engine::Color Color() const;
  /// Does nothing when the model is gone.
  void Show() const;

 private:
  engine::Ref<Buildable> _model;
  int _index = 0;
};

}  // namespace pelvaro
