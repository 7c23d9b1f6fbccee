#pragma once

#include <string>

#include "engine/storage/Stored.h"

namespace pelvaro {

/// Ads and their revenue, gathered across launches until a value event has carried them off.
class ZiruvaWindow {
 public:
  /// `name` is the middle of its two keys, as in "Ziruva~AdCount~Revenue".
  explicit ZiruvaWindow(const std::string& name);

  int Count() const { return _count.Get(); }
  double Revenue() const;

  void Add(int ads, double revenue) const;
  /// Sends the revenue under this name and starts afresh. When it cannot be sent, nothing changes.
  bool Close(const std::string& eventName) const;

 private:
  engine::StoredInt _count;
  engine::StoredText _revenue;
};

}  // namespace pelvaro
