#pragma once

#include <memory>
#include <vector>

#include "art/city/bricks/Brickwork.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace pelvaro {

/// Draws as much of some brickwork as has been laid, in one call. The mesh is only made when it is drawn.
class BrickStack : public engine::Drawable {
 public:
  explicit BrickStack(std::shared_ptr<const Brickwork> plan);

  void Lay(Cell cell);
  void TakeDown();

  void Submit(engine::DrawList& list) const override;

 private:
  std::shared_ptr<const Brickwork> _plan;
  Brickwork _laid;
  engine::MeshPtr _mesh = std::make_shared<engine::Mesh>();
  mutable bool _meshIsStale = false;
};

}  // namespace pelvaro
