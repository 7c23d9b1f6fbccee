#pragma once

#include "game/staff/panels/ManagerCard.h"

namespace pelvaro {

/// The slot that shows the manager on the field. It is hidden while there is none.
class AssignedManager : public engine::Component {
 public:
  void SetAssignedData(const DataPtr& data);
  void UnAssignedManager();

  ManagerCard card;
  DataPtr myData;
  /// The heading over the slot, which says whether the manager on the field works or rests.
  engine::Ref<engine::Label> status;

 private:
  void OnEnable() override { OnFrame(); }
  void OnDisable() override;
  void OnFrame() override;
};

}  // namespace pelvaro
