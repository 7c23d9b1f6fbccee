#include "engine/render/flat/KeptShapes.h"

#include <deque>
#include <unordered_map>

namespace engine {

void MarkChanges(std::span<const KeptShape> before, std::span<const KeptShape> now, MarkedCells& cells) {
  // Where each look was drawn before, in order, so that copies of a look pair up first with first.
  std::unordered_map<std::size_t, std::deque<std::size_t>> placesOf;
  for (std::size_t i = 0; i < before.size(); ++i) placesOf[before[i].look].push_back(i);

  std::vector<bool> kept(before.size(), false);
  // A shape that is still there but now follows one that came after it in the last frame may cover what
  // covered it: its cells are drawn again, with all that lies in them.
  std::size_t latest = 0;
  bool anyKept = false;
  for (const KeptShape& shape : now) {
    const auto found = placesOf.find(shape.look);
    if (found == placesOf.end() || found->second.empty()) {
      cells.Mark(shape.reach);
      continue;
    }
    const std::size_t place = found->second.front();
    found->second.pop_front();
    kept[place] = true;
    if (anyKept && place < latest) cells.Mark(shape.reach);
    latest = anyKept ? std::max(latest, place) : place;
    anyKept = true;
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!kept[i]) cells.Mark(before[i].reach);
  }
}

}  // namespace engine
