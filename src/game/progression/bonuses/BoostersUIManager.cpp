/*
 * Opens a bonus popup while hiding the button that led to it, and closes it again with sound and
 * vibration; the super bulldozer popup also informs the tutorial.
 */
#include "game/progression/bonuses/BoostersUIManager.h"

#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "game/screens/GameTutorial.h"

namespace pelvaro {

void BoostersUIManager::openSuperBulldozerPanel() {
  Open(*superBulldozerPanel, *superBulldozerButton);
  // The tutorial may be absent, in which case the popup simply opens.
  if (const auto& tutorial = GameTutorial::Instance()) {
    tutorial->HideSuperBonusPanel();
    tutorial->GetVolumeHighBgSound();
  }
}

void BoostersUIManager::Open(BasePanel& panel, engine::Object& button) {
  GamePlayGui::Instance()->ShowPopUp(panel);
  // Hide does not bring the button back.
  button.SetActive(false);
  SoundManager::Instance()->StopBonusTimerSound();
  SoundManager::Instance()->PlaAllPanelOpenSound();
}

void BoostersUIManager::Hide(BasePanel& panel) {
  panel.ClosePanel();
  vibrationManager::vibration(3, ImpactFeedback::Medium);
  SoundManager::Instance()->PlaAllPanelCloseSound();
}

}  // namespace pelvaro
