#pragma once

#include <functional>
#include <optional>

#include "engine/animation/Animator.h"
#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"
#include "game/staff/Data.h"
#include "game/world/PathFollower.h"

namespace pelvaro {

enum class ManagerState { ComeToWork, BackFromWork, Working, Waiting };

/// The figure of an assigned manager. It walks out, works a shift, walks home and rests, over and over. Its
/// buff is on from the end of a rest to the end of the shift.
class Manager : public SavingComponent {
 public:
  static constexpr float kWalkingSpeed = 6;

  Manager() : SavingComponent(kOnDisable | kOnFocusLoss | kOnPause) {}

  /// Takes up the shift or rest that is stored for the kind, or begins a shift.
  void UpdateManagerData(CurrentManager kind, const Data& data, PathScript& path);
  /// It walks home and is gone. From now on the kind's stored keys are its successor's.
  void UnAssignManager();
  static void ForgetShift(CurrentManager kind);

  std::string GetRemainingTime() const;
  float GetFillBarValue() const;

  void DoWork() const;
  void DefaultWork() const;

  /// Gives the figure the clothes of a kind and rank.
  std::function<void(CurrentManager, ManagerRank)> dress;
  engine::Ref<engine::Animator> animator;

  CurrentManager currentManager = CurrentManager::None;
  ManagerState managerState = ManagerState::ComeToWork;
  Data managerData;
  bool isManagerWorking = false;
  bool isUnAssigned = false;

 private:
  void OnFrame() override;
  void OnSaveMoment() override;
  void OnReturn() override;

  void Enter(ManagerState state);
  void BeginShift();
  void EndShift();
  void ArriveHome();

  engine::Ref<PathScript> _comingPath;
  PathFollower _follower{*this};
  /// Of the shift or the rest; its stored length is always the shift's.
  std::optional<PersistedCountdown> _timer;
};

}  // namespace pelvaro
