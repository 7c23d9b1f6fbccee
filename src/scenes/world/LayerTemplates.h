#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

// The tools that make layers and chunk sets.
namespace pelvaro {

/// Lays copies of a row of chunks side by side along x.
struct ChunkCreater {
  static constexpr float kRowPitch = 4;

  /// Adds one set to `parent` for each template.
  void Create(engine::Object& parent) const;

  std::vector<engine::Template> chunkToCreate;
  std::string layerName = "LayerChunk-";
  int chunkLength = 10;
};

/// Makes a chunk of every child, which rests where it now stands.
void ResetOnDisable(engine::Object& row);
/// Makes a layer of every child of the first child.
void CreateLayer(engine::Object& group);
/// Shows the first child.
void CreateSlope(engine::Object& holder);

/// Clods that cover a lane one unit long, centred on the object; its scale along x makes it longer.
void BuildChunkSet(engine::Object& object);

}  // namespace pelvaro
