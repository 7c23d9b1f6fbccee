#include "game/offers/shop/Packs.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "engine/text/SettingsFile.h"

namespace pelvaro {
namespace {

struct Prices {
  std::array<PackPrice, ItemProductIdList.size()> byPack;
};

}  // namespace

void LoadPackPrices() {
  engine::ReadSettingsFile(engine::Paths::Current().config + "/prices.json", [](const nlohmann::json& file) {
    for (std::size_t i = 0; i < ItemProductIdList.size(); ++i) {
      const auto price = file.find(ItemProductIdList[i].key);
      if (price != file.end()) engine::Slot<Prices>().byPack[i] = {price->at("text"), price->at("amount")};
    }
  });
}

const PackPrice& PriceOf(Pack pack) { return engine::Slot<Prices>().byPack[static_cast<int>(pack)]; }

}  // namespace pelvaro
