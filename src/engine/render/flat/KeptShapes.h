#pragma once

#include <cstddef>
#include <span>

#include "engine/render/passes/MarkedCells.h"

namespace engine {

/// One shape of a kept picture: what it looks like, by a hash of its corners, and where in clip space it may
/// touch pixels.
struct KeptShape {
  std::size_t look = 0;
  Rect reach;
};

/// The cells of `cells` in which a picture of the shapes `now` differs from one of the shapes `before`, both
/// in drawing order: where a shape came, went, or was drawn over something it had been under.
void MarkChanges(std::span<const KeptShape> before, std::span<const KeptShape> now, MarkedCells& cells);

}  // namespace engine
