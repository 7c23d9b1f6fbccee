#pragma once

#include <optional>

#include "engine/ui/controls/Button.h"
#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"
#include "game/staff/panels/ManagerCard.h"

namespace pelvaro {

/// The card of a manager who is not on the field. The rest goes on by the wall clock while the card is
/// hidden.
class AvailableManager : public SavingComponent {
 public:
  AvailableManager() : SavingComponent(kOnDisable | kOnFocusLoss | kOnPause) {}

  /// One who is not available begins a full rest.
  void SetData(const DataPtr& data, bool isAvailAble);
  /// As the store has it: ready, resting, or back on the field at once.
  void SetDataOnStart(const DataPtr& data);
  void AssignPressed();
  void ReadyForWork();
  std::string GetRemainingTime() const;

  ManagerCard card;
  engine::Ref<engine::Button> assignButton;
  engine::Ref<engine::Object> tutorialObject;

  DataPtr myData;
  bool isManagerAvailable = false;

 private:
  void OnEnable() override { OnReturn(); }
  void OnFrame() override;
  void OnSaveMoment() override;
  void OnReturn() override;

  void Show(const DataPtr& data, bool isAvailable);
  void ShowRest();
  void EndRest();
  engine::StoredInt IsAvailable() const;

  /// Only while resting.
  std::optional<PersistedCountdown> _rest;
};

}  // namespace pelvaro
