#pragma once

#include "engine/storage/Stored.h"
#include "game/core/Money.h"

namespace pelvaro {

/// An amount kept in the store as JSON text.
class StoredMoney {
 public:
  constexpr StoredMoney(engine::StoreKey key, double startingAmount)
      : _text(std::move(key)), _startingAmount(startingAmount) {}

  /// The starting amount when none is stored and, with a warning, when the text is no amount.
  Money Get() const;
  void Set(const Money& money) const { _text.Set(money.ToJson()); }

 private:
  engine::StoredText _text;
  double _startingAmount;
};

}  // namespace pelvaro
