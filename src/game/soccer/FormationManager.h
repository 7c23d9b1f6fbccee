#pragma once

#include <string>

#include "engine/scene/Math.h"

namespace pelvaro {

struct FormationInfo {
  int price = 0;
  bool isFree = false;
};

/// The formations a side can stand in. Slots are given for the side that defends the goal at negative x.
class FormationManager {
 public:
  static constexpr int kFormations = 5;
  static constexpr int kUnits = 5;
  /// The depth of everything that slides on the table.
  static constexpr float kFixedZ = -0.5f;

  static FormationInfo GetFormationInfo(int formation);
  /// Unit 0 keeps goal. A formation or unit that does not exist has the zero vector.
  static engine::Vec3 GetPositionInFormation(int formation, int unit);
  static std::string GetFormationString(int formation);
};

}  // namespace pelvaro
