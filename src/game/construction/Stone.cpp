/*
 * Looks the stone up in its model by index at each call; Position and Color need a live model.
 */
#include "game/construction/Stone.h"

#include "game/construction/Buildable.h"

namespace pelvaro {

engine::Vec3 Stone::Position() const { return _model->Owner().ToWorld(_model->stones.at(_index).position); }

engine::Color Stone::Color() const { return _model->stones.at(_index).color; }

void Stone::Show() const {
  if (_model) _model->ShowStone(_index);
}

}  // namespace pelvaro
