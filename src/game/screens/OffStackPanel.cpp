/*
 * Marks the stack as not empty while the panel shows, and works out both shared flags again from
 * the real stack on closing.
 */
#include "game/screens/OffStackPanel.h"

#include "game/ads/PanelCloseInterstitial.h"
#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

void OffStackPanel::OpenPanel() {
  BasePanel::OpenPanel();
  GamePlayGui::Instance()->isStackEmpty = false;
}

void OffStackPanel::ClosePanel() {
  GamePlayGui& gui = *GamePlayGui::Instance();
  SetActive(false);
  // A stacked panel may still be open underneath.
  gui.isStackEmpty = gui.TopPanel() == nullptr;
  GameManager::Instance()->isPanelOpen = !gui.isStackEmpty;
  PanelCloseInterstitial::TryShow();
}

}  // namespace pelvaro
