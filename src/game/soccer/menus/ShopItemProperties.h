#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace pelvaro {

/// Makes a button an item of a soccer shop.
class ShopItemProperties : public engine::Component {
 public:
  /// No two items share one, not even in different shops.
  int itemIndex = 0;
  int itemPrice = 0;
  /// What buying it unlocks in the setup.
  std::optional<int> team;
  std::optional<int> formation;
  std::function<void()> showAsBought;
  /// Greys its price while the balance does not reach it.
  std::function<void(bool affordable)> showAffordable;
};

}  // namespace pelvaro
