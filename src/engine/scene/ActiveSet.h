#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Slot.h"

namespace engine {

/// The running components of one type, for a system to walk: each adds itself in `OnEnable` and removes
/// itself in `OnDisable`, both in constant time. The order is repeatable but not that of adding.
template <class T>
class ActiveSet {
 public:
  static const std::vector<T*>& All() { return Slot<ActiveSet>()._members; }

  static void Add(T& member) {
    auto& set = Slot<ActiveSet>();
    if (set._places.emplace(&member, set._members.size()).second) set._members.push_back(&member);
  }

  static void Remove(T& member) {
    auto& set = Slot<ActiveSet>();
    const auto found = set._places.find(&member);
    if (found == set._places.end()) return;
    T* last = set._members.back();
    set._members[found->second] = last;
    set._places[last] = found->second;
    set._members.pop_back();
    set._places.erase(found);
  }

 private:
  std::vector<T*> _members;
  std::unordered_map<const T*, std::size_t> _places;
};

}  // namespace engine
