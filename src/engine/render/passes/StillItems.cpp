/*
 * Sorts each frame's items into those to keep and those to draw again, by comparing every item
 * that has an identity with its record from the frame before. `Observe` updates the records first,
 * then records not seen are erased, and only then are the items handed out, because either step
 * may still call for a wipe. `touched` gathers the boxes where the kept picture changes.
 */
#include "engine/render/passes/StillItems.h"

#include <utility>

namespace engine {
namespace {

// A new item is moving in its first two frames and kept from the third, if nothing about it
// changes.
constexpr int kFramesToSettleWhenNew = 2;
/// What has moved once, such as a waiting truck, will probably move again.
constexpr int kFramesToSettleAfterMoving = 600;

/// Even small things are kept: a town holds hundreds of trees and fences, and the software driver pays for
/// each of their triangles again in every frame that draws them.
bool IsTracked(const DrawItem& item) { return item.identity != nullptr; }

}  // namespace

StillItems::Work StillItems::Sort(std::span<const DrawItem* const> items, bool wipe) {
  Work work;
  for (auto& [identity, record] : _records) record.seen = false;
  for (const DrawItem* item : items) {
    if (IsTracked(*item)) wipe |= Observe(*item, work.touched);
  }
  std::erase_if(_records, [&](const auto& entry) {
    const Record& record = entry.second;
    // A kept item that is gone has left its picture behind, so its last box must be redrawn.
    if (record.kept && !record.seen) {
      wipe = true;
      work.touched.push_back(record.bounds);
    }
    return !record.seen;
  });

  work.wipe = wipe;
  for (const DrawItem* item : items) {
    Record* record = IsTracked(*item) ? &_records.at(item->identity) : nullptr;
    if (record == nullptr || record->framesToSettle > 0) {
      work.moving.push_back(item);
      continue;
    }
    const bool wasKept = std::exchange(record->kept, true);
    if (!wasKept) work.touched.push_back(item->bounds);
    // After a wipe all settled items are drawn again, not just the newly settled.
    if (!wasKept || wipe) work.keep.push_back(item);
  }
  return work;
}

bool StillItems::Observe(const DrawItem& item, std::vector<Bounds>& touched) {
  const MeshPtr& mesh = *item.mesh;
  const auto [entry, isNew] = _records.try_emplace(item.identity);
  Record& record = entry->second;
  // Locking the weak pointer tells a new mesh at a dead one's address from the old one.
  if (!isNew && record.matrix == item.matrix && record.revision == mesh->Revision() &&
      LooksAsBefore(record, item) && record.mesh.lock() == mesh) {
    record.seen = true;
    if (record.framesToSettle > 0) --record.framesToSettle;
    return false;
  }
  const bool wasKept = record.kept;
  // The old box, taken before the record is overwritten; the new one is added once the item
  // settles again.
  if (wasKept) touched.push_back(record.bounds);
  // `kept` falls back to false here, which makes `Sort` add the item anew later.
  record = {.mesh = mesh,
            .revision = mesh->Revision(),
            .matrix = item.matrix,
            .bounds = item.bounds,
            .material = *item.material,
            .tint = item.tint,
            .framesToSettle = isNew ? kFramesToSettleWhenNew : kFramesToSettleAfterMoving,
            .seen = true};
  return wasKept;
}

bool StillItems::LooksAsBefore(const Record& record, const DrawItem& item) const {
  // For shapes alone, a change of tint or of other material values doesn't restart the countdown.
  if (_watch == Watch::Shape) return record.material.doubleSided == item.material->doubleSided;
  return record.tint == item.tint && record.material == *item.material;
}

}  // namespace engine
