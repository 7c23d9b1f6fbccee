#pragma once

#include "engine/scene/Singleton.h"
#include "engine/ui/graphics/Label.h"

namespace pelvaro {

class PermanentEarningTimer;

/// Double earnings for five minutes, which a second video extends by fifteen, and the button that offers
/// both.
class PermanentEarningBonus : public engine::Component, public engine::Singleton<PermanentEarningBonus> {
 public:
  /// For a video.
  void RewardedToUser();
  /// The tutorial's gift.
  void RewardedToUserFree();
  /// Five minutes on top of whatever is left.
  void DailyRewardedToUser();
  /// A VIP keeps the factor that is theirs for good.
  void StopEarningBooster();

  engine::Ref<PermanentEarningTimer> timer;
  /// Holds the `RewardButton`.
  engine::Ref<engine::Object> permanentEarningButton;
  engine::Ref<engine::Label> permanentBoosterTimer;
  /// The strip that shows while the bonus runs.
  engine::Ref<engine::Object> permanentEarningTimerImage;
  engine::Ref<engine::Label> freePermanentTimeText;

 private:
  void OnCreate() override { TakeInstance(); }
  void OnStart() override;
  void OnFrame() override;

  void TakeOffer(int firstSeconds);
  void Run(int seconds);
  void ShowEarningBooster();
  void RefreshLabel() const;
  bool CanOffer() const;

  /// Set every few seconds, when it is time to think of offering again.
  bool _flagLate = false;
  bool _isOfferComing = false;
  double _startDelay = 30;
};

}  // namespace pelvaro
