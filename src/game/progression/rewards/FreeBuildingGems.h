#pragma once

#include <optional>

#include "engine/ui/graphics/Label.h"
#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace pelvaro {

/// The gems that gather over a finished building, again and again. Its stored keys bear the name of its
/// parent.
class FreeBuildingGems : public SavingComponent {
 public:
  /// Does nothing until they have gathered.
  void OpenGemPanel();
  void ClaimReward() { ClaimRewardWithAd(1); }
  void ClaimRewardWithAd(int xValue);
  bool CanClaim() const { return _canClaim; }

  /// Which building this is, from 0.
  int unitId = 0;
  /// The first wait.
  float gemsTimeInSec = 3600;
  bool checkForGuide = false;
  engine::Ref<engine::Label> gemsTimer;
  engine::Ref<engine::Label> rewardText;
  engine::Ref<engine::Graphic> fillImage;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnSaveMoment() override { _countdown->Save(); }
  void OnReturn() override { _countdown->Restore(); }
  void SetClaimable(bool claimable);

  std::optional<PersistedCountdown> _countdown;
  bool _canClaim = false;
  int _gemsToGiven = 2;
  float _timeToGiveReward = 60;
  engine::Vec3 _defaultPosition{0};
};

}  // namespace pelvaro
