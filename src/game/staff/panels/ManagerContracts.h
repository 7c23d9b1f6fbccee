#pragma once

#include <array>

#include "engine/ui/graphics/Label.h"
#include "game/staff/ManagerRank.h"

namespace pelvaro {

enum class ContractType { Free, Rare, Epic };

/// A contract's price, and the roll from 0 to 100 that decides the rank of who signs it.
struct ManagerContracts {
  struct Odds {
    engine::Ref<engine::Graphic> fill;
    engine::Ref<engine::Label> text;
  };

  /// Shows the price and the chance of each rank.
  void UpdateValues() const;

  ManagerRank Roll() const;
  ManagerRank RankFor(float roll) const;
  int PercentFor(ManagerRank rank) const;

  ContractType contractType = ContractType::Free;
  // The highest roll that gives each rank. What is left gives the contract's best.
  int commonProbability = 0;
  int rareProbability = 0;
  int epicProbability = 0;
  int gemsAmount = 0;

  std::array<Odds, kManagerRanks.size()> odds = {};
  /// Empty on the free contract.
  engine::Ref<engine::Label> gemsAmountText = {};
};

}  // namespace pelvaro
