/*
 * Builds a manager's captions from copies of the record's values, so a caption does not follow
 * later changes to the record.
 */
#include "game/staff/Data.h"

#include <array>

namespace pelvaro {

using namespace engine;

Caption Data::NameText() const {
  // A name without a translation is shown as it is.
  return Caption([name = managerName] { return Localisation::Current().Has(name) ? Tr(name) : name; });
}

Caption Data::RankText() const { return RankName(managerRank); }

Caption Data::PowerText() const {
  return Caption(
      [power = managerPower, key = managerPowerString] { return std::to_string(power) + Tr(key); });
}

Caption RankName(ManagerRank rank) {
  constexpr std::array kKeys{"Ordinary", "Rare", "Epic", "Legendary"};
  return Localised(kKeys.at(IndexOf(rank)));
}

}  // namespace pelvaro
