/*
 * Makes the table of managers that can be hired for a trade, sorted by rank. Two constant tables
 * supply the numbers: shifts depend on the rank alone, powers on the buff and the rank.
 * ManagerTemplates picks the buffs of the trade and has TemplateOf combine both tables, once for a
 * man and once for a woman.
 */
#include "scenes/staff/Staff.h"

namespace pelvaro {
namespace {

/// A higher rank works longer and rests less.
struct Shift {
  float work;
  float rest;
};
// Indexed by grade. The working part of a full cycle grows from 300 of 900, a third, to 900 of
// 1260, about 71 percent.
constexpr std::array<Shift, kManagerRanks.size()> kShifts{{{300, 600}, {420, 540}, {600, 480}, {900, 360}}};

struct Buff {
  ManagerType type;
  Trade trade;
  const char* words;
  const char* icon;
  /// By rank. A hire has from 6 less to 8 more.
  std::array<int, kManagerRanks.size()> powers;
};
constexpr Buff kBuffs[] = {
    {ManagerType::DiggingPower, Trade::Digging, "BuffDigSpeed", "bolt", {20, 35, 55, 85}},
    {ManagerType::DiggingEarning, Trade::Digging, "BuffDigProfit", "profit", {20, 35, 55, 85}},
    {ManagerType::UpgradeCost, Trade::Digging, "BuffUpgradeCost", "price_tag", {12, 22, 34, 48}},
    {ManagerType::TruckCapacity, Trade::Construction, "BuffTruckLoad", "truck", {25, 40, 60, 90}},
    {ManagerType::TruckPower, Trade::Construction, "BuffTruckSpeed", "staff/truck_speed", {20, 35, 55, 85}},
};

Data TemplateOf(const Buff& buff, ManagerRank rank, bool isWoman) {
  const std::size_t grade = IndexOf(rank);
  // For DiggingPower at grade 2 this gives a power of 55, a duration of 600 and a cool down of
  // 480.
  return {.managerRank = rank,
          .mangerType = buff.type,
          .managerPower = buff.powers[grade],
          .duration = kShifts[grade].work,
          .coolDownTime = kShifts[grade].rest,
          .managerPowerString = buff.words,
          .managerIcon = ManagerPortrait(buff.trade, grade, isWoman),
          .boostTypeIcon = buff.icon,
          .isDigManager = buff.trade == Trade::Digging,
          .isFemaleManager = isWoman};
}

}  // namespace

std::array<ManagersData, kManagerRanks.size()> ManagerTemplates(Trade trade) {
  std::array<ManagersData, kManagerRanks.size()> templates;
  for (const Buff& buff : kBuffs) {
    if (buff.trade != trade) continue;
    for (const ManagerRank rank : kManagerRanks) {
      for (const bool isWoman : {false, true}) {
        // Digging has three buffs and so 6 templates for each rank; construction has two and so 4.
        templates[IndexOf(rank)].managerData.push_back(TemplateOf(buff, rank, isWoman));
      }
    }
  }
  return templates;
}

}  // namespace pelvaro
