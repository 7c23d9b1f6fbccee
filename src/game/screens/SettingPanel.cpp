/*
 * Loads the stored switches into the controls once, on creation, and writes each change straight
 * back to the store. The three toggle handlers share one helper for this.
 */
#include "game/screens/SettingPanel.h"

#include "game/core/EventManagerScript.h"
#include "game/core/SoundManager.h"
#include "game/core/vibrationManager.h"

namespace pelvaro {

using namespace engine;

namespace {

void StoreSwitch(const StoredInt& key, const Toggle& toggle) {
  key.Set(toggle.IsOn() ? 1 : 0);
  // Flushed at once, so the choice does not wait for a later save.
  Store::Current().Flush();
  SoundManager::Instance()->PlaToggleSound();
}

}  // namespace

void SettingPanel::OnCreate() {
  // The dropdown's entries must stand in the order of the Language enum, since the index is cast
  // here and back again in ChangeLanguage.
  languageDropdown->Show(static_cast<int>(Localisation::Current().CurrentLanguage()));
  soundToggle->Show(SoundManager::IsSoundOn.IsOn());
  musicToggle->Show(SoundManager::IsMusicOn.IsOn());
  vibrationToggle->Show(SoundManager::IsVibrationOn.IsOn());
}

void SettingPanel::ClosePanel() {
  vibrationManager::vibration(2, ImpactFeedback::Light);
  BasePanel::ClosePanel();
  SoundManager::Instance()->PlaAllPanelCloseSound();
}

void SettingPanel::ChangeLanguage(int value) {
  if (value >= 0 && value < std::ssize(kLanguages)) {
    Localisation::Current().SetLanguage(static_cast<Language>(value));
  }
  EventManagerScript::OnLanguageChange();
}

void SettingPanel::SoundUpdate() { StoreSwitch(SoundManager::IsSoundOn, *soundToggle); }

void SettingPanel::MusicUpdate() {
  StoreSwitch(SoundManager::IsMusicOn, *musicToggle);
  // Comes after the store, so the new value is already there to be read.
  SoundManager::Instance()->checkIsMusicOn();
}

void SettingPanel::VibrationUpdate() { StoreSwitch(SoundManager::IsVibrationOn, *vibrationToggle); }

}  // namespace pelvaro
