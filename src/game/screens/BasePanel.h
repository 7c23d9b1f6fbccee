#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// A popup. Open it through `GamePlayGui::ShowPopUp`, which keeps one panel showing at a time.
class BasePanel : public engine::Component {
 public:
  virtual void OpenPanel();
  /// Hides it, takes it off the stack, and lets an interstitial follow.
  virtual void ClosePanel();
  virtual void GiveRewardWithRewardedVideo() {}
  virtual void ScrollToPosition(int /*position*/) {}
};

}  // namespace pelvaro
