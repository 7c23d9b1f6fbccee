#pragma once

#include <vector>

#include "engine/scene/Singleton.h"

namespace pelvaro {

class ButtonScript;

/// Shows one bonus button at a time, picked by chance, at intervals and only while a video is available.
class InGameBooster : public engine::Component, public engine::Singleton<InGameBooster> {
 public:
  /// Lets the next bonus come.
  static void ResetDelay();
  static void InitTimedBonuses();
  /// A subscriber needs no video, and so waits longer.
  void OnVipSubscriptionActive();
  /// Shows the super bulldozers' button in place of any other, and no other until it has been tapped.
  void HoldSuperBooster();

  engine::Ref<ButtonScript> superBooster;
  engine::Ref<ButtonScript> goldenBooster;
  engine::Ref<ButtonScript> speedBooster;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<engine::Ref<ButtonScript>> _inLoopBonuses;
  int _startDelay = 30;
  int _vipAddTime = 0;
  double _lastShownTime = 30;
};

}  // namespace pelvaro
