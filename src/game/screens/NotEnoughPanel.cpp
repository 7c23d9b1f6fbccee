#include "game/screens/NotEnoughPanel.h"

#include "game/core/GameManager.h"
#include "game/core/vibrationManager.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

// Over no other panel, nobody else would tell the ads that the screen is clear again.
void NotEnoughPanel::OnDisable() {
  GameManager::Instance()->isPanelOpen = !GamePlayGui::Instance()->isStackEmpty;
}

void NotEnoughPanel::ShopButtonClick() {
  GamePlayGui& gui = *GamePlayGui::Instance();
  const bool shopWasShowing = gui.shopPanel->IsActive();
  ClosePanel();
  if (!shopWasShowing) {
    gui.canShowStore = true;
    gui.StoreGemsButtonClick();
  }
  vibrationManager::vibration(3, ImpactFeedback::Light);
}

}  // namespace pelvaro
