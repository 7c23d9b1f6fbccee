#pragma once

#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/Money.h"
#include "game/core/SavingComponent.h"

namespace pelvaro {

class BasePanel;

/// Pays for the time that the game was closed or in the background. Each absence is paid once, one that is
/// not collected is carried into the next, and time under an ad is no absence.
class OfflineBonusManager : public SavingComponent {
 public:
  static constexpr int gemsRequiredToGetReward = 10;

  void ShowOfflineEarning(float delay);
  /// Works out what is owed, and opens the panel as soon as no other is open.
  void CalculateOfflineReward();
  void SaveOfflineTime() const;

  void OnOfflineBackButtonClick();
  void GetX3RewardWithGems();
  void GetX5RewardWithRv();
  /// Without paying.
  void ClosePanel();

  /// Something may be owed that the panel has not paid yet.
  bool isOfflineIsAvailable = false;
  engine::Ref<BasePanel> offlinePanel;
  engine::Ref<engine::Label> offlineRewardText;
  engine::Ref<engine::Label> offlineX3RewardText;
  engine::Ref<engine::Label> offlineX5RewardText;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnSaveMoment() override;

  void MeasureAbsence(engine::Moment cameBack);
  void Pay(int times);

  double _secondsUnpaid = 0;
  Money _offlineMoney;
  bool _waitsForRoom = false;
  bool _isAway = false;
};

}  // namespace pelvaro
