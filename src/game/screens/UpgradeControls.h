#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace pelvaro {

/// What the main screen shows of one upgrade line.
class UpgradeControls {
 public:
  void ShowPrice(std::string price) const { priceText->SetText(std::move(price)); }
  /// Lets the button be pressed or not. While the player is saving up, the video is offered after a short
  /// wait.
  void Refresh(engine::Component& screen, bool affordable, bool maxed);
  void Pop() const;

  engine::Ref<engine::Button> button;
  /// The same upgrade for a video.
  engine::Ref<engine::Button> rvButton;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::Label> levelText;

 private:
  engine::Routine OfferVideoSoon() const;

  engine::JobHandle _wait;
  /// From the start of the wait until the upgrade can be paid for, also after the wait has run out.
  bool _isSavingUp = false;
};

}  // namespace pelvaro
