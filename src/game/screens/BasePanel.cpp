/*
 * Shows and hides a popup; closing has the main screen update its stack and open-panel flag before
 * an interstitial is tried.
 */
#include "game/screens/BasePanel.h"

#include "game/ads/PanelCloseInterstitial.h"
#include "game/core/GameManager.h"
#include "game/screens/GamePlayGui.h"

namespace pelvaro {

void BasePanel::OpenPanel() {
  SetActive(true);
  GameManager::Instance()->isPanelOpen = true;
}

void BasePanel::ClosePanel() {
  SetActive(false);
  GamePlayGui::Instance()->HidePopUp(*this);
  PanelCloseInterstitial::TryShow();
}

}  // namespace pelvaro
