#pragma once

#include "engine/storage/Stored.h"
#include "engine/ui/controls/Button.h"

namespace pelvaro {

/// Once, takes the camera to the first building's gems, holds it there until they are collected, and brings
/// it back.
class GemCollectGuide : public engine::Component {
 public:
  static constexpr engine::StoredInt IsGemGuideTutorialDone{"IsGemGuideTutorialDone", 0};

  void HideHand();

  engine::Vec3 gemCamGuidePosition{0};
  engine::Ref<engine::Object> tutorialHand;
  /// Its object holds the `FreeBuildingGems`, or lies below the one that does.
  engine::Ref<engine::Button> tutorialClickButton;

 private:
  void OnStart() override { StartRoutine(Guide()); }
  void OnDisable() override;
  engine::Routine Guide();
};

}  // namespace pelvaro
