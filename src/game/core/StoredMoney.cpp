/*
 * Parses the stored text on each read and writes nothing back, so unreadable text takes the
 * warning path until Set replaces it.
 */
#include "game/core/StoredMoney.h"

#include "engine/scene/Log.h"

namespace pelvaro {

Money StoredMoney::Get() const {
  if (const std::optional<Money> money = Money::FromJson(_text.Get())) return *money;
  if (_text.Exists()) {
    engine::Log::Warning("The amount stored as \"{}\" cannot be read; it starts again at {}.", _text.Key(),
                         _startingAmount);
  }
  return Money(_startingAmount);
}

}  // namespace pelvaro
