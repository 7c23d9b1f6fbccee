#pragma once

#include "engine/scene/Event.h"
#include "game/core/AchievementType.h"

namespace pelvaro {

/// Game-wide notifications, so that the economy and the settings need not know who shows what.
///
///     EventManagerScript::OnMoneyUpdated().Subscribe(*this, &GamePlayGui::UpdateMoney);
class EventManagerScript {
 public:
  static engine::Event<>& OnMoneyUpdated();
  static void MoneyUpdateCalled() { OnMoneyUpdated().Raise(); }

  static engine::Event<AchievementType, int>& OnAchievementComplete();
  static void OnAchievementCompleted(AchievementType type, int value) {
    OnAchievementComplete().Raise(type, value);
  }

  static engine::Event<>& LanguageChange();
  static void OnLanguageChange() { LanguageChange().Raise(); }

  /// The main camera is back from the stadium.
  static engine::Event<>& CameraChangeEvent();
  static void OnCameraChange() { CameraChangeEvent().Raise(); }

  static engine::Event<bool, bool>& SpeedBoosterUpdated();
  static void SpeedBoosterIsUpdated(bool value, bool isFromStore) {
    SpeedBoosterUpdated().Raise(value, isFromStore);
  }

  static engine::Event<>& OnSpeedBoosterPressed();
  static void SpeedBoosterPressed() { OnSpeedBoosterPressed().Raise(); }

  static engine::Event<>& GoldenBoosterUpdated();
};

}  // namespace pelvaro
