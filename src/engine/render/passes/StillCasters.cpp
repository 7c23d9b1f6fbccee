#include "engine/render/passes/StillCasters.h"

#include <utility>

namespace engine {
namespace {

constexpr int kFramesToSettleWhenNew = 2;
/// What has moved once, such as a waiting truck, will probably move again.
constexpr int kFramesToSettleAfterMoving = 600;

/// Even small things are kept: a town holds hundreds of trees and fences, and the software driver pays for
/// each of their triangles again in every frame that draws them.
bool IsTracked(const DrawItem& caster) { return caster.identity != nullptr; }

}  // namespace

StillCasters::Work StillCasters::Sort(std::span<const DrawItem* const> casters, bool wipe) {
  for (auto& [identity, record] : _records) record.seen = false;
  for (const DrawItem* caster : casters) {
    if (IsTracked(*caster)) wipe |= Observe(*caster);
  }
  std::erase_if(_records, [&wipe](const auto& entry) {
    wipe |= entry.second.kept && !entry.second.seen;
    return !entry.second.seen;
  });

  Work work;
  work.wipe = wipe;
  for (const DrawItem* caster : casters) {
    Record* record = IsTracked(*caster) ? &_records.at(caster->identity) : nullptr;
    if (record == nullptr || record->framesToSettle > 0) {
      work.moving.push_back(caster);
    } else if (!std::exchange(record->kept, true) || wipe) {
      work.keep.push_back(caster);
    }
  }
  return work;
}

bool StillCasters::Observe(const DrawItem& caster) {
  const MeshPtr& mesh = *caster.mesh;
  const auto [entry, isNew] = _records.try_emplace(caster.identity);
  Record& record = entry->second;
  if (!isNew && record.matrix == caster.matrix && record.revision == mesh->Revision() &&
      record.doubleSided == caster.material->doubleSided && record.mesh.lock() == mesh) {
    record.seen = true;
    if (record.framesToSettle > 0) --record.framesToSettle;
    return false;
  }
  const bool wasKept = record.kept;
  record = {.mesh = mesh,
            .revision = mesh->Revision(),
            .matrix = caster.matrix,
            .doubleSided = caster.material->doubleSided,
            .framesToSettle = isNew ? kFramesToSettleWhenNew : kFramesToSettleAfterMoving,
            .seen = true};
  return wasKept;
}

}  // namespace engine
