#pragma once

#include <algorithm>
#include <climits>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Store.h"

namespace engine {

/// The name of a stored value: a literal, or a text put together at run time.
class StoreKey {
 public:
  consteval StoreKey(const char* literal) : _literal(literal) {}
  StoreKey(const std::string& built) : _built(built.begin(), built.end()) {}

  constexpr std::string_view View() const {
    return _built.empty() ? _literal : std::string_view(_built.data(), _built.size());
  }

 private:
  std::string_view _literal;
  std::vector<char> _built;
};

/// A value in the store, declared once with its key, type and default. Reads and writes go straight to
/// the store's memory; nothing here flushes.
///
///     inline constexpr StoredInt TotalDiamonds{"TotalDiamonds", 0};
///     StoredInt IsClaimed(const std::string& row) { return {"IsClaimed" + row, 0}; }
template <typename T, typename Default = T>
class Stored {
 public:
  constexpr Stored(StoreKey key, Default fallback = {}) : _key(std::move(key)), _fallback(fallback) {}

  T Get() const { return Store::Current().Find<T>(Key()).value_or(T(_fallback)); }
  void Set(T value) const { Store::Current().Set(Key(), std::move(value)); }
  bool Exists() const { return Store::Current().Find<T>(Key()).has_value(); }
  void Delete() const { Store::Current().DeleteKey(Key()); }
  constexpr std::string_view Key() const { return _key.View(); }

  /// Whether a flag holds 1.
  bool IsOn() const requires std::same_as<T, int> { return Get() == 1; }

  /// Raises a counter, stopping at the ends of the int range, and answers the new count.
  int Add(int amount) const requires std::same_as<T, int> {
    const int sum =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(Get()) + amount, INT_MIN, INT_MAX));
    Set(sum);
    return sum;
  }

 private:
  StoreKey _key;
  Default _fallback;
};

using StoredInt = Stored<int>;
using StoredFloat = Stored<float>;
using StoredText = Stored<std::string, std::string_view>;

}  // namespace engine
