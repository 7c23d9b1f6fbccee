#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

struct TestAdListeners {
  std::function<void()> clicked;
  std::function<void()> rewardEarned;
  std::function<void()> closed;
};

/// Covers the game with a full-screen test ad. A rewarded one can be closed only after three seconds.
void ShowTestAd(AdKind kind, const std::string& unit, const TestAdListeners& listeners);

/// A banner or medium rectangle over the running game.
void BuildTestAdView(engine::Object& root, AdKind kind, AdPosition position, AdBackground background,
                     std::function<void()> clicked);

}  // namespace pelvaro
