#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "art/city/bricks/Block.h"
#include "art/city/bricks/Brickwork.h"
#include "engine/render/MeshBuilder.h"

namespace pelvaro {

/// One of the two sides of a block that the camera sees. `u` counts cells from its left edge and `v` from its
/// foot. Paint lands on the first brick behind that place, so it also finds a gable or a round wall.
class Facade {
 public:
  enum class Side { South, East };

  Facade(Brickwork& bricks, engine::MeshBuilder& trim, Block block, Side side)
      : _bricks(bricks), _trim(trim), _block(block), _side(side) {}

  Facade& Patch(int u, int v, int width, int height, Paint paint);
  Facade& Window(int u, int v, int width = 2, int height = 3) { return Patch(u, v, width, height, kWindow); }
  /// Spread evenly over the whole side.
  Facade& Windows(int count, int v, int width = 2, int height = 3);
  /// Rows of windows from `v` to the top, one every `storey` courses.
  Facade& Storeys(int count, int v, int storey, int width = 2, int height = 3);
  /// A window with a box of flowers under it.
  Facade& FlowerWindow(int u, int v, engine::Color flowers, int width = 2, int height = 3);
  Facade& Door(int u, engine::Color color, int width = 2, int height = 4);
  /// Paints every '#' of the rows, the top row first; `v` is the course of the last.
  Facade& Picture(int u, int v, std::initializer_list<std::string_view> rows, Paint paint);

  // What stands out from the wall.
  Facade& Ledge(int u, int v, int width, int reach, Paint paint, int height = 1);
  /// Striped with white, and falling away from course `v`.
  Facade& Awning(int u, int v, int width, engine::Color color);
  Facade& Clock(float u, float v, float radius);
  Facade& Star(float u, float v, float radius, engine::Color color);

 private:
  int Width() const { return _side == Side::South ? _block.width : _block.depth; }
  /// `inward` is 0 in the block's outermost cells.
  Cell CellAt(int u, int v, int inward) const;
  /// Draws trim on the wall as if it lay flat around the origin, with +z up and a radius of 1.
  Facade& Emblem(float u, float v, float radius, const std::function<void()>& shapes);

  Brickwork& _bricks;
  engine::MeshBuilder& _trim;
  Block _block;
  Side _side;
};

}  // namespace pelvaro
