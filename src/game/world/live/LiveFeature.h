#pragma once

#include <vector>
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace pelvaro {

/// One entry of the live panel: what it costs, how far the player has come, and the widgets that say so.
struct LiveFeature {
  /// Stored keys hold these numbers.
  enum Kind { Crowd, Traffic, Weather, Stadium, kCount };

  bool IsEarned() const { return turnIndex >= numberOfAdsToWatch; }
  void ShowProgress() const;
  /// Whether the player may work towards it yet.
  void SetAvailable(bool available) const;

  /// Videos counted, and needed.
  int turnIndex = 0;
  int numberOfAdsToWatch = 0;
  int numberOfGemsReq = 0;

  /// The entry after the unlock, and before it.
  engine::Ref<engine::Object> holderToActive;
  engine::Ref<engine::Object> holderToDisable;
  engine::Ref<engine::Object> lockImage;
  /// Takes the place of the lock from the first video on.
  engine::Ref<engine::Object> text;
  /// Names the building that it waits for.
  engine::Ref<engine::Object> requirement;
  engine::Ref<engine::Label> gemsReqText;
  engine::Ref<engine::Label> adsWatchedText;
  engine::Ref<engine::Graphic> sliderImage;
  std::vector<engine::Ref<engine::Button>> buttons;
  /// The shine and pulse of its buttons.
  std::vector<engine::Ref<engine::Component>> effects;
};

}  // namespace pelvaro
