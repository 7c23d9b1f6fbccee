#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"
#include "game/offers/limited/OfferTimers.h"

namespace pelvaro {

class BasePanel;

/// What the two limited offers share: a window of a day in which the offer can be taken, a run of seven days
/// once it is, and a panel that lists its benefits one by one. No state returns to an earlier one.
class LimitedOffer : public engine::Component {
 public:
  /// The grant.
  virtual void GetLimitedOffer() = 0;
  bool IsWindowOpen() const { return window->IsCounting(); }

  /// Opens the panel on the stack.
  void ActiveLimitedOfferPanel();
  /// Opens it over the shop.
  void ClickLimitedOfferButtonFromShop();
  void pressCloseButtonFromShop();
  /// Ends the launch chain with the offline earnings, if any are waiting.
  static void ShowOfflinePanel();

  engine::Ref<OfferCountdown> window;
  engine::Ref<OfferRun> sevenDays;
  engine::Ref<BasePanel> limitedOfferPanel;
  engine::Ref<engine::Object> limitedOfferBtn;
  engine::Ref<engine::Object> limitedOfferTabInShop;
  engine::Ref<engine::Object> tabAfterLimitedPanelActivated;
  /// The labels that show the window's time.
  std::vector<engine::Ref<engine::Label>> timers;
  std::vector<engine::Ref<engine::Object>> tabs;
  std::vector<engine::Ref<engine::Object>> ticks;

 protected:
  void OnCreate() override;

  void OpenWindow(float shopHeight);
  /// The part of the grant that both offers share.
  void BeginRun();
  /// Of an offer that was taken earlier. False when its days are over.
  bool ResumeRun();

  virtual void OnWindowRanOut() = 0;
  virtual void OnRunEnded() = 0;
  virtual void SetBenefits(bool on) = 0;

 private:
  void ShowWindow(bool open) const;
  void ShowRun();
  void ClosePanel();
  void PlayOpening();
  void ResetBenefitRows();

  bool _isFromShop = false;
  engine::Tween _animation;
};

}  // namespace pelvaro
