/*
 * Adds feedback to the base class's closing: a light vibration, then the closing sound.
 */
#include "game/staff/panels/StaffPanel.h"

#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"

namespace pelvaro {

void StaffPanel::ClosePanel() {
  BasePanel::ClosePanel();
  vibrationManager::vibration(3, ImpactFeedback::Light);
  SoundManager::Instance()->PlaAllPanelCloseSound();
}

}  // namespace pelvaro
