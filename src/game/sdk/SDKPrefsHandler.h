#pragma once

#include "engine/storage/Stored.h"

namespace pelvaro {

/// The SDK layer's own keys in the store.
struct SDKPrefsHandler {
  /// Anything but 0 means that ads are removed.
  static constexpr engine::StoredInt SDKRemoveAd{"SDK~RemoveAd", 0};
  /// The play time, as [d.]hh:mm:ss.
  static constexpr engine::StoredText SDKGameTime{"SDK~GameTime", ""};
  static constexpr engine::StoredInt SDKLevel{"SDK~Level", 1};
  /// When the app last went to the background.
  static constexpr engine::StoredText SDKBackgroundTime{"SDK~BackgroundTime", ""};
};

}  // namespace pelvaro
