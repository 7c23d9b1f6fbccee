/*
 * Answers questions about formations from one constant table, in which the row is the formation id
 * and the slot is the unit number. An id outside the table gets a fallback instead of an error, so
 * a stored value can be passed without a check.
 */
#include "game/soccer/FormationManager.h"

namespace pelvaro {
namespace {

constexpr float kYFixer = -0.75f;
constexpr FormationInfo kUnknownFormation{300, false};

struct Formation {
  const char* name;
  FormationInfo info;
  float slots[FormationManager::kUnits][2];
};

constexpr Formation kTable[FormationManager::kFormations] = {
    {"1-2-2", {100, true}, {{-15, 0}, {-10, 5}, {-10, -5}, {-4.5f, 2}, {-4.5f, -2}}},
    {"1-3-1", {100, false}, {{-14, 0}, {-9.5f, 0}, {-7, 3.5f}, {-7, -3.5f}, {-3, 0}}},
    {"1-2-1-1", {100, false}, {{-15, 0}, {-11, 3.5f}, {-11, -3.5f}, {-6, 0}, {-3, 0}}},
    {"1-4-0", {200, false}, {{-14, 0}, {-11, 5.5f}, {-11, 2}, {-11, -2}, {-11, -5.5f}}},
    {"1-1-1-1-1", {300, false}, {{-15, 0}, {-12.5f, 2.5f}, {-9, 4.5f}, {-5, 5.5f}, {-1.5f, 5.5f}}},
};

bool Exists(int formation) { return formation >= 0 && formation < FormationManager::kFormations; }

}  // namespace

FormationInfo FormationManager::GetFormationInfo(int formation) {
  return Exists(formation) ? kTable[formation].info : kUnknownFormation;
}

engine::Vec3 FormationManager::GetPositionInFormation(int formation, int unit) {
  if (!Exists(formation) || unit < 0 || unit >= kUnits) return engine::Vec3(0);
  const auto& [x, y] = kTable[formation].slots[unit];
  // Slot 1 of formation 0 is {-10, 5} and comes out as (-10, 4.25, -0.5).
  return {x, kYFixer + y, kFixedZ};
}

std::string FormationManager::GetFormationString(int formation) {
  // An unknown id borrows the name of row 0, though its price comes from kUnknownFormation.
  return kTable[Exists(formation) ? formation : 0].name;
}

}  // namespace pelvaro
