#pragma once

namespace pelvaro {

// Layers are numbered from 0 within their area. Ten in a row lie side by side, one to a lane, as a group.
inline constexpr int kLayersPerGroup = 10;
inline constexpr int kGroupsPerField = 26;
inline constexpr int kLayersPerField = kGroupsPerField * kLayersPerGroup;
inline constexpr int kThirdFieldStart = 2 * kLayersPerField;

constexpr int GroupOf(int layer) { return layer / kLayersPerGroup; }
constexpr int LaneOf(int layer) { return layer % kLayersPerGroup; }
/// The second field is worked from the other end of the pit.
constexpr bool IsInSecondField(int layer) { return layer >= kLayersPerField && layer < kThirdFieldStart; }

}  // namespace pelvaro
