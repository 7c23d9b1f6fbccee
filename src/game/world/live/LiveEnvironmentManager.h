#pragma once

#include <array>
#include "engine/scene/Singleton.h"
#include "game/world/live/LiveFeature.h"

namespace pelvaro {

class BasePanel;

/// Unlocks the crowd, the traffic, the weather and the stadium for videos or gems, and for good. It runs the
/// weather, and hands the screen to the stadium's match and back; that is in LiveEnvironmentSoccer.cpp.
class LiveEnvironmentManager : public engine::Component, public engine::Singleton<LiveEnvironmentManager> {
 public:
  /// Counts one video.
  void EventTurnIncrementer(LiveFeature::Kind num);
  /// Free for a subscriber.
  void GiveRewardWithGems(LiveFeature::Kind num);
  /// Switches on every feature that has been earned.
  void IsActivate();

  void ActiveLiveEnvironmentPanel();
  void HideEnvironmentPanel();

  void PlaySoccer();
  void OffSoccer();

  std::array<LiveFeature, LiveFeature::kCount> features;
  engine::Ref<engine::Object> MainButton;
  /// Holds `MainButton` in its column, and keeps its room there from the start while the features are on, so
  /// that nothing moves when the button comes in.
  engine::Ref<engine::Object> mainButtonPlace;
  engine::Ref<engine::Object> newFeatureAvailable;
  engine::Ref<BasePanel> liveEnvironmentPanel;
  /// The buildings that those features wait for.
  engine::Ref<engine::Object> targetToOnSoccerBtns;
  engine::Ref<engine::Object> targetToOnCrowdAndTrafficBtns;

  engine::Template footBallField;
  engine::Ref<engine::Component> mainCanvas;
  engine::Ref<engine::Component> mainCamera;
  engine::Ref<engine::Component> cameraControls;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Restore(LiveFeature::Kind num);
  void SetCrowdAndTrafficAvailable(bool available);
  void DelayInLiveButton() const;
  void TurnChecker() const;
  void ChangeWatchedAdsText(LiveFeature::Kind num) const;
  void Apply(LiveFeature::Kind num);
  void SwitchOn(LiveFeature::Kind num);
  void ActiveWeather();
  void OffWeather();

  bool _stadiumAvailable = false;
  bool _crowdAndTrafficAvailable = false;
  bool _cameraWasFree = true;
  /// The running match, and the last one until it is destroyed.
  engine::Ref<engine::Object> _tempFeild;
  engine::Ref<engine::Object> _preObject;
};

}  // namespace pelvaro
