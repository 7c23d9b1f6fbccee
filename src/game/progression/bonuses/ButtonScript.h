#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace pelvaro {

/// A bonus button, on offer until its ring has run down. The ring runs on after the button has been tapped.
class ButtonScript : public engine::Component {
 public:
  void ShowButton();
  /// With a ring that stands still, until it is tapped.
  void ShowUntilTapped();
  /// As if its time had run out now.
  void EndOffer() const { _ring.Complete(); }
  bool IsShown() const { return Owner().IsActiveSelf(); }
  void playTimerSound() const;

  engine::Ref<engine::Graphic> fillAmountImage;

 private:
  engine::Tween _ring;
};

}  // namespace pelvaro
