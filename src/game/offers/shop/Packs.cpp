/*
 * Keeps the price of each pack in one table that LoadPackPrices fills from the settings file and
 * that PriceOf and PriceCaption read. A pack's enum value, its position in `ItemProductIdList` and
 * its place in the table are the same index, so the enum and the list have to stay in step.
 * Loading has to come before the first lookup that needs a real price.
 */
#include "game/offers/shop/Packs.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "engine/text/SettingsFile.h"

namespace pelvaro {
namespace {

struct Prices {
  std::array<PackPrice, ItemProductIdList.size()> byPack;
};

constexpr std::array<std::pair<std::string_view, const char*>, 3> kPeriods{
    {{"week", "PricePerWeek"}, {"month", "PricePerMonth"}, {"year", "PricePerYear"}}};

const char* PeriodKey(std::string_view period) {
  for (const auto& [name, key] : kPeriods)
    if (name == period) return key;
  return nullptr;
}

// A missing text or amount makes `at` throw, while a missing period reads as empty, which means
// paid once.
PackPrice ReadPrice(const char* pack, const nlohmann::json& entry) {
  PackPrice price{entry.at("text"), entry.at("amount"), entry.value("period", "")};
  // PriceCaption relies on this check: it passes on the result of PeriodKey without testing for
  // null.
  if (!price.period.empty() && !PeriodKey(price.period))
    throw std::runtime_error(fmt::format("{} is charged every \"{}\", which is not a week, a month or a year",
                                         pack, price.period));
  return price;
}

}  // namespace

void LoadPackPrices() {
  engine::ReadSettingsFile(engine::Paths::Current().config + "/prices.json", [](const nlohmann::json& file) {
    // Walks the known packs, not the file's entries, so a key that no pack has is ignored.
    // "handfulofgems" at position 1 fills `byPack[1]`, which is where `Pack::HandfulOfGems` looks.
    for (std::size_t i = 0; i < ItemProductIdList.size(); ++i) {
      const auto price = file.find(ItemProductIdList[i].key);
      if (price != file.end()) engine::Slot<Prices>().byPack[i] = ReadPrice(ItemProductIdList[i].key, *price);
    }
  });
}

const PackPrice& PriceOf(Pack pack) { return engine::Slot<Prices>().byPack[static_cast<int>(pack)]; }

engine::Caption PriceCaption(Pack pack) {
  const PackPrice& price = PriceOf(pack);
  if (price.period.empty()) return price.text;
  // A period of "month" picks the text "PricePerMonth" and puts the price into it.
  return engine::Localised(PeriodKey(price.period), price.text);
}

}  // namespace pelvaro
