#pragma once

#include "engine/render/Material.h"

namespace pelvaro {

/// The one texture of all brickwork, which lets a whole wall be two triangles and a building one draw call.
/// It repeats from left to right; from top to bottom it is a stack of bands, measured in cells.
class BrickSheet {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kRows = 64;
  /// The most rows of a pattern that one face can show.
  static constexpr int kLongestRun = 16;

  // The first row of each band.
  static constexpr int kCourses = 2;
  static constexpr int kStuds = 24;
  static constexpr int kSlats = 43;
  static constexpr int kPane = 49;
  static constexpr int kLeaf = 55;
  static constexpr int kPlain = 62;
  /// The size of the picture of one pane or one door leaf, and the rows of the slats.
  static constexpr int kPictureColumns = 2;
  static constexpr int kPictureRows = 4;

  BrickSheet();
  static const BrickSheet& Current();

  static engine::Vec2 Uv(float column, float row) { return {column / kColumns, row / kRows}; }

  engine::MaterialPtr solid;
  /// For a part in the moment between its last stone and its finished look.
  engine::MaterialPtr seeThrough;
};

}  // namespace pelvaro
