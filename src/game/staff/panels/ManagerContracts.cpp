/*
 * Turns a contract's thresholds into a rank and into the percentages shown. Both go through
 * `RankFor`, so the display cannot drift from the draw.
 */
#include "game/staff/panels/ManagerContracts.h"

#include "engine/scene/Random.h"

namespace pelvaro {

namespace {

constexpr int kHighestRoll = 100;

}  // namespace

void ManagerContracts::UpdateValues() const {
  for (const ManagerRank rank : kManagerRanks) {
    const int percent = PercentFor(rank);
    odds[IndexOf(rank)].fill->SetFill(static_cast<float>(percent) / kHighestRoll);
    odds[IndexOf(rank)].text->SetText(std::to_string(percent) + "%");
  }
  if (gemsAmountText) gemsAmountText->SetText(std::to_string(gemsAmount));
}

ManagerRank ManagerContracts::Roll() const {
  return RankFor(engine::Random().Range(0.0f, static_cast<float>(kHighestRoll)));
}

ManagerRank ManagerContracts::RankFor(float roll) const {
  using enum ManagerRank;
  // The lower bound keeps a threshold of 0 from matching a roll of 0.
  const auto within = [roll](int highest) { return roll > 0 && roll <= static_cast<float>(highest); };
  // Thresholds are cumulative: 70 and 95 on a free contract give 70% ordinary, 25% rare and 5%
  // epic.
  if (contractType == ContractType::Free) {
    if (within(commonProbability)) return Ordinary;
    return within(rareProbability) ? Rare : Epic;
  }
  if (within(rareProbability)) return Rare;
  return contractType == ContractType::Epic && within(epicProbability) ? Epic : Legendary;
}

int ManagerContracts::PercentFor(ManagerRank rank) const {
  int percent = 0;
  // Counts whole rolls. Thresholds are whole numbers too, so each roll stands for the stretch just
  // below it.
  for (int roll = 1; roll <= kHighestRoll; ++roll) percent += RankFor(static_cast<float>(roll)) == rank;
  return percent;
}

}  // namespace pelvaro
