#include "engine/text/Localisation.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/EngineTest.h"
#include "support/Environment.h"

namespace engine {
namespace {

using nlohmann::json;
using LocalisationTest = EngineTest;

std::set<std::string> PlacesOf(const std::string& text) {
  std::set<std::string> places;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    places.insert(text.substr(open, text.find('}', open) - open));
  }
  return places;
}

TEST(LocaleFiles, EveryKeyIsDefinedOnceInAllLanguagesWithTheSamePlaces) {
  std::map<std::string, std::string> homes;
  for (const auto& file : std::filesystem::directory_iterator(Paths::Asset("locales"))) {
    const std::string name = file.path().filename();
    // Keys are noted as they are read, since the parsed object would hide a repeat within one file.
    const json texts =
        json::parse(ReadFile(file.path()), [&](int depth, json::parse_event_t event, json& parsed) {
          if (depth == 1 && event == json::parse_event_t::key) {
            const auto [home, isNew] = homes.emplace(parsed.get<std::string>(), name);
            EXPECT_TRUE(isNew) << parsed << " is in " << home->second << " and in " << name;
          }
          return true;
        });
    for (const auto& [key, translations] : texts.items()) {
      for (const LanguageInfo& language : kLanguages) {
        const std::string text = translations.value(std::string(language.code), "");
        EXPECT_FALSE(text.empty()) << name << ": " << key << " lacks " << language.name;
        EXPECT_EQ(PlacesOf(text), PlacesOf(translations.value("en", "")))
            << name << ": " << key << " in " << language.name;
      }
    }
  }
  EXPECT_FALSE(homes.empty());
}

TEST_F(LocalisationTest, AChosenLanguageIsAnnouncedAndRemembered) {
  EXPECT_EQ(Tr("FreeAfter", 1, 2, 3), "Free after 01:02:03");
  std::string announced;
  Localisation::Current().languageChanged.Subscribe(Scenes::Root(),
                                                    [&] { announced = Tr("FreeAfter", 1, 2, 3); });
  Localisation::Current().SetLanguage(Language::German);
  EXPECT_EQ(announced, "Gratis in 01:02:03");

  Frames();
  KillAndRelaunch();
  EXPECT_EQ(Localisation::Current().CurrentLanguage(), Language::German);
  EXPECT_EQ(Tr("No such key"), "No such key");
}

TEST(DeviceLanguage, IsTheFirstPreferredOneThatTheGameSpeaks) {
  struct Case {
    const char *all, *messages, *lang, *fallbacks;
    std::optional<Language> language;
  };
  const Case cases[] = {
      {nullptr, nullptr, "es_ES.UTF-8", nullptr, Language::Spanish},
      {nullptr, nullptr, "pt_BR", nullptr, Language::Portuguese},
      {nullptr, nullptr, "de_AT.UTF-8@euro", nullptr, Language::German},
      {nullptr, nullptr, "zh_CN.UTF-8", "zh:ja:fr", Language::Japanese},
      {nullptr, nullptr, "zh_CN.UTF-8", nullptr, std::nullopt},
      {nullptr, nullptr, "C.UTF-8", nullptr, std::nullopt},
      {nullptr, nullptr, nullptr, nullptr, std::nullopt},
      {"fr_FR.UTF-8", nullptr, "en_US.UTF-8", nullptr, Language::French},
      {nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", nullptr, Language::Russian},
      {"C", nullptr, "ja_JP.UTF-8", nullptr, Language::Japanese},
  };
  for (const auto& [all, messages, lang, fallbacks, language] : cases) {
    const Environment device{{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}, {"LANGUAGE", fallbacks}};
    EXPECT_EQ(Localisation::DeviceLanguage(), language)
        << (all ? all : "-") << " " << (messages ? messages : "-") << " " << (lang ? lang : "-") << " "
        << (fallbacks ? fallbacks : "-");
  }
}

}  // namespace
}  // namespace engine
