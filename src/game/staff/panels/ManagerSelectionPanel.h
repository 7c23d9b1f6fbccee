#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "game/staff/panels/ManagerContracts.h"
#include "game/staff/panels/StaffPanel.h"

namespace pelvaro {

class FreeContract;

/// The three contracts. Set the kind before it opens.
class ManagerSelectionPanel : public StaffPanel {
 public:
  struct Portrait {
    engine::Ref<engine::Image> image;
    engine::Sprite digging;
    engine::Sprite construction;
  };

  /// Does nothing while the free contract is counting down.
  void HireFreeManager();
  void HireRareManager() { HireForGems(rareContracts); }
  void HireEpicManager() { HireForGems(epicContracts); }

  ManagerContracts freeContracts;
  ManagerContracts rareContracts;
  ManagerContracts epicContracts;
  engine::Ref<FreeContract> freeContract;
  /// Shows on each kind's first visit.
  engine::Ref<engine::Object> freeContractHighlight;
  std::vector<Portrait> portraits;

 private:
  void OnEnable() override;

  void HireForGems(const ManagerContracts& contract);
  void Hire(const ManagerContracts& contract);
};

}  // namespace pelvaro
