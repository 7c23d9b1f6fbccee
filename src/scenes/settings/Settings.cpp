/*
 * Builds the gear button and the settings popup, and ties both to `GamePlayGui` and
 * `SettingPanel`. Each row of the list puts its control in the row's action area; the switches and
 * the language picker are stored in the panel, which reads and applies them. The VIP rows and
 * links go to the subscription manager instead, and the privacy row goes to the SDK. Rows appear
 * in the order in which they are added.
 */
#include "scenes/settings/Settings.h"

#include "art/widgets/Kit.h"
#include "game/offers/vip/VipSubscriptionManager.h"
#include "game/screens/GamePlayGui.h"
#include "game/screens/SettingPanel.h"
#include "game/sdk/DravenorSdkManagerBase.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

// Adds a switch to the row and has the panel's `update` method run when it changes. The caller
// stores the returned toggle in the panel.
Toggle& SwitchRow(const RowParts& row, std::string name, SettingPanel& panel,
                  void (SettingPanel::*update)()) {
  Toggle& toggle = Switch(row.action, std::move(name));
  // The new value is dropped because the update methods take no argument: the panel has to look at
  // the toggle it was given.
  toggle.changed.Subscribe(panel, [&panel, update](bool) { (panel.*update)(); });
  return toggle;
}

DropDown& LanguageRow(Parent list, SettingPanel& panel) {
  const RowParts row = ListRow(list, "languageTab", "globe", Localised("SettingsLanguage"));
  // The picker is 380 wide and stands at the right, so a right inset of 420 keeps a long title 40
  // clear of it.
  row.title.Inset(170, 14, 420, 22);
  std::vector<Caption> names;
  // The options follow the order of `kLanguages`, so a position in the picker is also a position
  // in that table. The names are plain text, not translation keys, so each language keeps its own
  // name whatever language is active.
  for (const LanguageInfo& language : kLanguages) names.emplace_back(std::string(language.nativeName));
  DropDown& picker =
      Picker(row.action, "languageDropdown", names).At(Anchor::Right, -190, 0).Sized(380, kTouchSize);
  picker.changed.Subscribe(panel, &SettingPanel::ChangeLanguage);
  return picker;
}

Button& ButtonRow(const RowParts& row, std::string name, Color color) {
  Button& button = ColorButton(row.action, std::move(name), Localised("SettingsOpen"), color).Sized(230, 116);
  LabelOf(button).style.size = 42;
  return button;
}

void ShowPrivacyChoices() {
  // The SDK manager may not exist, and then the press does nothing.
  if (const auto& sdk = DravenorSdkManagerBase::Instance()) sdk->ShowPrivacyPolicy();
}

void BuildVipRows(Parent list, Parent footer, GamePlayGui& gui) {
  // `gui.vipManager` is dereferenced straight away, so it must be set before the settings are
  // built.
  VipSubscriptionManager& vip = *gui.vipManager;
  const RowParts row = ListRow(list, "vipSubscriptionTabAndroid", "crown", Localised("VipPass"));
  ButtonRow(row, "settingsVipButton", kGold).OnClick(vip, &VipSubscriptionManager::GetActiveVipPanel);
  // The whole row is stored, not just its button, so switching it off takes away the icon and
  // title too.
  gui.vipSubscriptionTabAndroid = row.row.Owner();

  // The links go into the footer as a row of their own, below the list, and are stored separately
  // from the VIP tab so that the two can be shown or hidden apart.
  Layout& links = AddRow(footer, "termAndPolicyTextAndroid", 20).Wide(kTouchSize);
  LinkButton(links, "settingsTermsLink", Localised("VipTerms"))
      .Sized(400, kTouchSize)
      .OnClick(vip, &VipSubscriptionManager::TermAndUse);
  LinkButton(links, "settingsPrivacyLink", Localised("VipPrivacy"))
      .Sized(400, kTouchSize)
      .OnClick(vip, &VipSubscriptionManager::PrivacyPolicy);
  gui.termAndPolicyTextAndroid = links.Owner();
}

}  // namespace

void BuildSettings(const MainScreen& screen) {
  // The gear is wired before the panel exists. That works because the handler runs on a press, by
  // which time `androidSettingPanel` has been set.
  RoundButton(screen.hud, "settingsButton", "gear", kSlate)
      .At(Anchor::TopRight, -88, -80)
      .OnClick(screen.gui, &GamePlayGui::SettingsButtonClick);

  Popup card(screen.panels, "androidSettingPanel", Localised("Settings"), kTeal);
  auto& panel = card.Add<SettingPanel>();
  screen.gui.androidSettingPanel = panel;
  card.Close().OnClick(panel, &SettingPanel::ClosePanel);

  Layout& list = AddColumn(card.Body(), "rows", 14).Wide(0).Hugging();
  const RowParts sound = ListRow(list, "uiSoundTabAndroid", "speaker", Localised("SettingsSound"));
  screen.gui.uiSoundTabAndroid = sound.row.Owner();
  panel.soundToggle = SwitchRow(sound, "soundToggle", panel, &SettingPanel::SoundUpdate);
  panel.musicToggle = SwitchRow(ListRow(list, "musicTab", "music", Localised("SettingsMusic")), "musicToggle",
                                panel, &SettingPanel::MusicUpdate);
  panel.vibrationToggle =
      SwitchRow(ListRow(list, "vibrationTab", "vibration", Localised("SettingsVibration")), "vibrationToggle",
                panel, &SettingPanel::VibrationUpdate);
  panel.languageDropdown = LanguageRow(list, panel);
  ButtonRow(ListRow(list, "privacyTab", "shield", Localised("PrivacyDialogTitle")), "privacyButton", kTeal)
      .OnClick(ShowPrivacyChoices);
  // Comes last so that the VIP row closes the list; the card's body serves as the footer, which
  // puts the links under the rows.
  BuildVipRows(list, card.Body(), screen.gui);
}

}  // namespace pelvaro
