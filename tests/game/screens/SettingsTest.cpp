/*
 * Works through the settings panel, the language of a first launch and the debug panel, mostly by
 * tapping controls and relaunching. What a switch or a language does at once is compared with what
 * a later launch shows, so both the live update and the saved value are covered. The three
 * fixtures differ in how they begin: Settings enters an ordinary game, FirstLaunch reads the intro
 * under a chosen device language, and DebugPanel turns the debug flag on during the launch.
 */
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/core/SoundManager.h"
#include "support/Environment.h"
#include "support/Playing.h"

using namespace engine;
using namespace pelvaro;

namespace {

class Settings : public Playing {
 protected:
  void Open() {
    Tap("settingsButton");
    Wait(0.5);
  }
  void Choose(int language) {
    Tap("languageDropdown");
    // The entries of the open list are named after the dropdown plus the language's index, so
    // Choose(2) taps languageDropdown2.
    Tap("languageDropdown" + std::to_string(language));
  }
  /// Those of hidden panels too.
  static std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    for (const Label* label : Scenes::Root().FindAllBelow<Label>()) texts.push_back(label->Text());
    return texts;
  }
  static bool IsOn(std::string_view name) { return Scenes::FindByName(name)->Get<Toggle>().IsOn(); }
};

TEST_F(Settings, SwitchesActAtOnceAndSurviveAKill) {
  EnterGame();
  Open();
  for (const char* name : {"soundToggle", "musicToggle", "vibrationToggle"}) Tap(name);
  EXPECT_EQ(SoundManager::Instance()->backGroundSound->Volume(), 0);

  KillAndRelaunch();
  Open();
  for (const char* name : {"soundToggle", "musicToggle", "vibrationToggle"}) EXPECT_FALSE(IsOn(name)) << name;
  // Only the music is turned back on, which shows that it does not take the sound switch with it.
  Tap("musicToggle");
  EXPECT_EQ(SoundManager::Instance()->backGroundSound->Volume(), SoundManager::kMusicVolume);
  EXPECT_FALSE(SoundManager::IsSoundOn.IsOn());
  Tap("closeButton");
  EXPECT_FALSE(Economy().isPanelOpen);
}

TEST_F(Settings, ChoosingALanguageGivesTheTextsOfALaunchInIt) {
  // std::ssize gives a signed count, which the countdown needs in order to fall below 0 and stop.
  for (int language = std::ssize(kLanguages) - 1; language >= 0; --language) {
    SCOPED_TRACE(kLanguages[language].name);
    EnterGame();
    Open();
    const auto before = AllTexts();
    Choose(language);
    const auto chosen = AllTexts();

    Relaunch();
    Open();
    EXPECT_EQ(TextOf("languageDropdown/text"), kLanguages[language].nativeName);
    const auto launched = AllTexts();
    // The lists are compared by position, so all three must hold the same labels in the same
    // order. A choice that added or removed labels would shift the pairs.
    ASSERT_EQ(chosen.size(), launched.size());
    const auto hasWords = [](const std::string& text) {
      // Texts made up of only these characters, such as 12:30, have nothing to translate and may
      // differ between launches because time has passed. An empty text counts as having no words
      // too.
      return text.find_first_not_of("0123456789:.,+/ ") != text.npos;
    };
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      // A text is stale when the choice left it as it was and a launch in that language shows
      // another. A label still reading Shop where the launch gives Boutique fails; one that reads
      // the same in both languages passes.
      const bool isStale = chosen[i] == before[i] && chosen[i] != launched[i] && hasWords(chosen[i]);
      EXPECT_FALSE(isStale) << chosen[i] << " should be " << launched[i];
    }
    Quit();
  }
}

TEST_F(Settings, RowsFollowTheirTunablesAndLeadOn) {
  Tune("is_uiSound_add", 0);
  Tune("is_vip_subscription_active", 1);
  EnterGame();
  Look("gear");
  Open();
  EXPECT_FALSE(IsShowing("uiSoundTabAndroid"));
  ExpectTextsFitInEveryLanguage();
  Look("settings_vip");
  Tap("privacyButton");
  Wait(0.5);
  // The dialog and the settings behind it each have a label for the terms, and the two must agree
  // in each language.
  for (std::size_t language = 0; language < kLanguages.size(); ++language) {
    Localisation::Current().SetLanguage(static_cast<Language>(language));
    EXPECT_EQ(TextOf("termsOfServicesButton/text"), TextOf("settingsTermsLink/text"))
        << "the terms go by one name in " << kLanguages[language].name;
  }
  Localisation::Current().SetLanguage(Language::English);
  Tap("privacyDialog/closeButton");
  Wait(0.5);
  Tap("settingsVipButton");
  EXPECT_FALSE(IsShowing("androidSettingPanel"));
  EXPECT_TRUE(Gui().TopPanel());

  // Both tunables are now the other way round, and take a relaunch to show in the rows.
  Tune("is_uiSound_add", 1);
  Tune("is_vip_subscription_active", 0);
  Relaunch();
  Open();
  EXPECT_FALSE(IsShowing("vipSubscriptionTabAndroid") || IsShowing("termAndPolicyTextAndroid"));
  Tap("languageDropdown");
  Look("settings_languages");
  // Picking an entry closes the list, which would otherwise lie open when the privacy button is
  // tapped.
  Tap("languageDropdown0");
  Tap("privacyButton");
  EXPECT_TRUE(IsShowing("privacyDialog"));
}

class FirstLaunch : public GameTest {
 protected:
  /// The first words of the intro.
  std::string Opening() {
    Launch();
    // A missing title gives back the word nothing, so the comparison in the test fails with a
    // readable value.
    if (!WaitUntil([] { return IsShowing("titleText"); }, 10)) return "nothing";
    return TextOf("titleText");
  }
};

TEST_F(FirstLaunch, SpeaksTheDevicesLanguageUntilThePlayerPicksOne) {
  {
    // The inner block ends the Spanish locale before the German one is set up.
    const DeviceLocale spanish("es_ES.UTF-8");
    EXPECT_EQ(Opening(), "Inauguración");
    // A kill right after the first words must not lose the language taken from the device.
    Kill();
  }
  const DeviceLocale german("de_DE.UTF-8");
  EXPECT_EQ(Opening(), "Inauguración") << "a second launch keeps the first one's language";
  Localisation::Current().SetLanguage(Language::French);
  Quit();
  EXPECT_EQ(Opening(), "Inauguration");
}

TEST_F(FirstLaunch, IsNoneForASaveInWhichNoLanguageWasPicked) {
  // One stored key is enough to make this an existing save, so the Spanish of the device is passed
  // over in favour of English, in the second launch as well.
  WithStore([](Store& store) { store.SetInt("IsIntroCompleted", 0); });
  const DeviceLocale spanish("es_ES.UTF-8");
  EXPECT_EQ(Opening(), "Grand opening");
  Quit();
  EXPECT_EQ(Opening(), "Grand opening");
}

TEST_F(FirstLaunch, OfADeviceWhoseLanguageTheGameDoesNotSpeakIsInEnglish) {
  const DeviceLocale chinese("zh_CN.UTF-8");
  EXPECT_EQ(Opening(), "Grand opening");
}

class DebugPanel : public Playing {
 protected:
  void EnterDebugBuild() {
    Launch();
    WaitUntil([] { return static_cast<bool>(FirebaseAbTesting::Instance()); });
    // The flag has to be set between the arrival of the instance and the start of the game scene,
    // hence the two separate waits.
    FirebaseAbTesting::Instance()->isDebugBuild = true;
    WaitUntil([] { return Scenes::CurrentName() == "GamePlayNew"; });
    Frames(3);
    Tap("cheatButton");
    Wait(0.5);
  }
};

TEST_F(DebugPanel, PlayersNeverSeeIt) {
  EnterGame();
  EXPECT_FALSE(IsShowing("cheatButton"));
}

TEST_F(DebugPanel, PaysHidesAndTurns) {
  EnterDebugBuild();
  Look("debug");
  ExpectTextsFitInEveryLanguage();
  const int gems = Gems();
  Tap("cheatCoinsButton");
  Tap("cheatGemsButton");
  // The wide tolerance leaves room for the coins the player already had and those earned
  // meanwhile.
  EXPECT_NEAR(Coins(), 1e15, 1e9);
  EXPECT_EQ(TextOf("totalGems"), std::to_string(gems + 10000));

  Tap("hideUiButton");
  Tap("closeButton");
  EXPECT_FALSE(IsShowing("totalGems"));
  // The cheat button must stay reachable while the rest of the interface is hidden, or there would
  // be no way to bring it back.
  Tap("cheatButton");
  Wait(0.5);
  Tap("hideUiButton");
  EXPECT_TRUE(IsShowing("totalGems"));

  Tap("orientationButton");
  EXPECT_EQ(Screen::Current().orientation, Orientation::Landscape);
  Tap("orientationButton");
  EXPECT_EQ(Screen::Current().orientation, Orientation::Portrait);
}

TEST_F(DebugPanel, TheResetIsNotWrittenOverAndEndsInANewGame) {
  Tune("is_show_story", 0);
  EnterDebugBuild();
  // Taken before the cheats, this is the amount a new game must show again after the reset.
  const int gems = Gems();
  Tap("cheatCoinsButton");
  Tap("cheatGemsButton");
  Tap("resetDataButton");
  EXPECT_EQ(Scenes::CurrentIndex(), 0);
  // Checked right after the reset, so that a save made while leaving the old scene would be
  // noticed if it wrote the key back.
  EXPECT_FALSE(Store::Current().HasKey("IsIntroCompleted"));

  ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "GamePlayNew"; }));
  Wait(1);
  EXPECT_EQ(Gems(), gems);
  // The cheat paid about 1e15, so a balance below 1e6 cannot come from the old game.
  EXPECT_LT(Coins(), 1e6);
  EXPECT_FALSE(IsShowing("loadObject"));
}

}  // namespace
