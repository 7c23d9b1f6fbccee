#pragma once

#include <memory>
#include <string>

#include "engine/render/flat/Sprite.h"
#include "engine/ui/Caption.h"
#include "game/staff/ManagerRank.h"

namespace pelvaro {

enum class ManagerType { None, DiggingPower, DiggingEarning, UpgradeCost, TruckCapacity, TruckPower };
enum class CurrentManager { None, DiggingManager, ConstructionManager };

/// One staff manager.
struct Data {
  engine::Caption NameText() const;
  engine::Caption RankText() const;
  engine::Caption PowerText() const;

  ManagerRank managerRank = ManagerRank::None;
  ManagerType mangerType = ManagerType::None;
  /// In percent.
  int managerPower = 0;
  /// The seconds of a shift, and of the rest after it.
  float duration = 0;
  float coolDownTime = 0;
  std::string managerName = {};
  /// The key of the words that follow the power.
  std::string managerPowerString = {};
  engine::Sprite managerIcon = {};
  engine::Sprite boostTypeIcon = {};
  bool isDigManager = false;
  int managerId = 0;
  bool isFemaleManager = false;
  bool isAssigned = false;
};

/// The roster, a manager's card and the slot all hold the same record.
using DataPtr = std::shared_ptr<Data>;

engine::Caption RankName(ManagerRank rank);
/// What ends the stored keys that each kind of manager has for itself.
inline std::string KindSuffix(bool isDigManager) { return isDigManager ? "True" : "False"; }

}  // namespace pelvaro
