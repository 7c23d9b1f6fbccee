#pragma once

#include "engine/ui/Ui.h"

namespace pelvaro {

/// A box for what is written on a board in the world, a hundred of its units to one of the world's.
inline engine::Box& AddSignFace(engine::Object& sign, engine::Vec3 centre, engine::Vec3 angles,
                                engine::Vec2 size) {
  engine::Canvas& face = engine::AddWorldCanvas(sign, "face", centre, size * 100.0f);
  face.facesCamera = false;
  face.hiddenByWorld = true;
  return face.Owner().SetLocalAngles(angles).Get<engine::Box>();
}

}  // namespace pelvaro
