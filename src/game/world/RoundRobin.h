#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace pelvaro {

/// A pool that hands out its entries in turn, whether or not one is still in use.
template <class T>
class RoundRobin {
 public:
  void Add(engine::Ref<T> entry) { _entries.push_back(std::move(entry)); }
  /// Throws when the pool is empty.
  T& Next() {
    T& entry = *_entries.at(_cursor);
    _cursor = (_cursor + 1) % _entries.size();
    return entry;
  }

  const std::vector<engine::Ref<T>>& Entries() const { return _entries; }

 private:
  std::vector<engine::Ref<T>> _entries;
  std::size_t _cursor = 0;
};

}  // namespace pelvaro
