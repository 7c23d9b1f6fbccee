#pragma once

#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/Toggle.h"
#include "game/screens/BasePanel.h"

namespace pelvaro {

/// The player's switches for sound, music and vibration, and the language.
class SettingPanel : public BasePanel {
 public:
  void ClosePanel() override;

  /// By its place in `engine::kLanguages`. Any other number only has the labels refreshed.
  void ChangeLanguage(int value);
  void SoundUpdate();
  void MusicUpdate();
  void VibrationUpdate();

  engine::Ref<engine::Toggle> soundToggle;
  engine::Ref<engine::Toggle> musicToggle;
  engine::Ref<engine::Toggle> vibrationToggle;
  engine::Ref<engine::DropDown> languageDropdown;

 private:
  void OnCreate() override;
};

}  // namespace pelvaro
