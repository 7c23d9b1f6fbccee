/*
 * Offers the three contracts for the kind set before opening. A free hire uses up the countdown
 * and a paid one takes gems, then both meet in `Hire`, which rolls the rank and opens the new-hire
 * panel. The manager is not yet on the roster at that point.
 */
#include "game/staff/panels/ManagerSelectionPanel.h"

#include "game/analytics/AnalyticEvents.h"
#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/staff/ManagerTutorial.h"
#include "game/staff/ProjectManagers.h"
#include "game/staff/panels/FreeContract.h"
#include "game/staff/panels/NewHirePanel.h"

namespace pelvaro {

void ManagerSelectionPanel::OnEnable() {
  const engine::StoredInt wasOpened{"IsFreeManagerSelected" + KindSuffix(isDigManager), 0};
  // The flag is kept for each kind, so the highlight and the tutorial step come once for digging
  // and once for construction.
  freeContractHighlight->SetActive(!wasOpened.IsOn());
  if (!wasOpened.IsOn()) {
    ProjectManagers::Instance()->managerTutorial->ShowManagerSelectionTutorial();
    wasOpened.Set(1);
  }
  for (const Portrait& portrait : portraits) {
    portrait.image->sprite = isDigManager ? portrait.digging : portrait.construction;
  }
  for (const auto* contract : {&freeContracts, &rareContracts, &epicContracts}) contract->UpdateValues();
}

void ManagerSelectionPanel::HireFreeManager() {
  // Checked here as well, so that a press during the wait neither hires nor restarts the hour.
  if (!freeContract->IsReady()) return;
  freeContract->Spend();
  Hire(freeContracts);
}

void ManagerSelectionPanel::HireForGems(const ManagerContracts& contract) {
  GameManager& economy = *GameManager::Instance();
  // Having exactly the price is enough.
  if (economy.totalDiamonds < contract.gemsAmount) return GamePlayGui::Instance()->ShowNotEnoughPanel();
  economy.DetectDiamonds(contract.gemsAmount);
  Hire(contract);
}

void ManagerSelectionPanel::Hire(const ManagerContracts& contract) {
  ProjectManagers& staff = *ProjectManagers::Instance();
  // Kind and rank are both handed over before the panel opens.
  staff.managerNewHirePanel->isDigManager = isDigManager;
  DataManager::SelectedManagerRank() = contract.Roll();
  staff.ShowManagerPanel(ManagerPanel::NewHirePanel);
  AnalyticEvents::Log_Manager_hire(isDigManager ? "dig_manager" : "cons_manager");
}

}  // namespace pelvaro
