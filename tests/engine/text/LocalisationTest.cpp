#include "engine/text/Localisation.h"

#include <regex>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/render/flat/Fonts.h"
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

/// Each text of the locale files in one language, with its key.
std::vector<std::pair<std::string, std::string>> TextsIn(const LanguageInfo& language) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& file : std::filesystem::directory_iterator(Paths::Asset("locales"))) {
    const json inFile = json::parse(ReadFile(file.path()));
    for (const auto& [key, translations] : inFile.items())
      texts.emplace_back(key, translations.value(std::string(language.code), ""));
  }
  return texts;
}

bool IsCapital(char32_t letter) {
  return (letter >= U'A' && letter <= U'Z') || (letter >= U'\u00C0' && letter <= U'\u00DE') ||
         (letter >= U'\u0400' && letter <= U'\u042F');
}

bool IsSmall(char32_t letter) {
  return (letter >= U'a' && letter <= U'z') || (letter >= U'\u00DF' && letter <= U'\u00FF') ||
         (letter >= U'\u0430' && letter <= U'\u045F');
}

/// The words of two letters or more that are all capitals, as "FOR" in "FOR 2 min".
std::vector<std::u32string> WordsInCapitals(const std::string& text) {
  std::vector<std::u32string> words{U""};
  for (const char32_t letter : DecodeUtf8(text)) {
    if (IsCapital(letter) || IsSmall(letter)) {
      words.back() += letter;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  std::erase_if(words, [](const std::u32string& word) {
    return word.size() < 2 || !std::ranges::all_of(word, IsCapital);
  });
  return words;
}

/// Whether `word` stands in `text`; as a whole word when `whole`, where it begins or ends with a letter.
bool Says(const std::string& text, const std::string& word, bool whole) {
  const auto isLetter = [](char byte) {
    return std::isalnum(static_cast<unsigned char>(byte)) || byte & 0x80;
  };
  for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool startsWord = !isLetter(word.front()) || at == 0 || !isLetter(text[at - 1]);
    const bool endsWord = !isLetter(word.back()) || end == text.size() || !isLetter(text[end]);
    if (!whole || (startsWord && endsWord)) return true;
  }
  return false;
}

// A player is spoken to in one way throughout, and each thing goes by one name in the same form.
TEST(LocaleFiles, EachLanguageKeepsOneVoiceAndOneNameForEachThing) {
  // What each language has given up, as whole words, for the way it speaks and the names it keeps. Japanese,
  // written without spaces, is searched for the words anywhere.
  const std::map<std::string_view, std::vector<std::string>> givenUp = {
      {"en", {"Lvl", "Gold sand", "super boost", "speed bonuses", "Rewarded video", "Videos for rewards"}},
      {"fr",
       {"vous", "Vous", "votre", "Votre", "vos", "Vos", "engins", "sable d'or", "coupures", "l'ami",
        "Collecter", "collecter", "annonce", "annonces", "Annonce", "publicité", "vidéos bonus",
        "avec récompense"}},
      {"es",
       {"usted", "excavadora", "excavadoras", "Excavadoras", "arena de oro", "Arena de oro", "cantera",
        "Bienvenida", "amigo", "jefe", "Superimpulso", "superimpulso", "extrañan", "Ganancia doble",
        "fútbol de mesa", "Fútbol de mesa"}},
      {"pt",
       {"Areia de ouro", "areia de ouro", "recompensa", "premiados", "premiado", "pausas", "te ver", "amigo",
        "Superimpulso", "superimpulso", "obrigado", "Concluída", "Troféus"}},
      {"de",
       {"Sie", "Ihr", "Ihre", "Planierraupe", "Planierraupen", "Bulldozer", "Crew", "Freund", "Superschub",
        "Anzeige", "Anzeigen", "Testanzeige", "Vollbildanzeige", "Startanzeige", "Anzeigenprüfung",
        "Videos für Belohnungen", "einstellen", "kostenlos", "tägliche Belohnung"}},
      {"ru", {"вы",         "Вы",         "вас",       "вам",       "ваш",       "Ваш",       "ваша",
              "ваше",       "ваши",       "Ваши",      "вашу",      "Ваша",      "Проверьте", "Посмотрите",
              "Заберите",   "Попробуйте", "Назначьте", "Наймите",   "Нажмите",   "Оцените",   "прочтите",
              "Самосвал",   "карьера",    "Кристаллы", "Супербуст", "супербуст", "менеджер",  "менеджера",
              "менеджером", "менеджеры",  "Менеджер",  "Простой",   "Договор",   "Ежедневная"}},
      {"ja",
       {"ください", "ましょう", "ますか", "ません", "ります", "なさい", "黄金", "マネージャー",
        "アップグレード", "スピードボーナス", "あなた", "スーパーブースト", "スーパー重機", "報酬動画",
        "広告の中断", "現場監督", "回収", "贈り物", "速度"}},
  };
  // Abbreviations, and the cheer of a goal, stand in capitals; nothing else does.
  const std::set<std::u32string> abbreviations = {U"VIP", U"UI", U"UP", U"PK"};
  const std::set<std::string_view> cheers = {"Max", "Ok", "SoccerGoal"};
  const std::regex decimals("[0-9][.,][0-9]");
  for (const LanguageInfo& language : kLanguages) {
    const auto texts = TextsIn(language);
    const std::map<std::string, std::string> byKey(texts.begin(), texts.end());
    // The label of the double earnings offer, for its first five minutes, reads as its labels for other
    // times.
    EXPECT_EQ(byKey.at("For"), byKey.at("FOR") + "5" + byKey.at("min")) << language.name;
    for (const auto& [key, text] : texts) {
      for (const std::string& word : givenUp.at(language.code)) {
        EXPECT_FALSE(Says(text, word, language.code != "ja"))
            << language.name << " " << key << " says \"" << word << "\": " << text;
      }
      for (const std::u32string& word : WordsInCapitals(text)) {
        EXPECT_TRUE(abbreviations.contains(word) || cheers.contains(key))
            << language.name << " " << key << " is in capitals: " << text;
      }
      // A number with decimals takes the device's decimal separator, which only the game can write.
      EXPECT_FALSE(std::regex_search(text, decimals))
          << language.name << " " << key << " writes a decimal number: " << text;
    }
  }
}

// Russian changes a counted word with the number before it ("1 раз", "2 раза", "5 раз"), which a text cannot
// do for a number that the game fills in. Such a number is a place of the text, or stands between the two
// halves of a goal, whose keys end in "1" and "2"; what follows it reads for any number only when it is not
// counted.
TEST(LocaleFiles, RussianCountsNoWordAfterANumberThatTheGameFillsIn) {
  const std::set<std::string> counted = {
      "раз",       "раза",      "минут",      "минуты",     "минуту",      "час",       "часа",
      "часов",     "монет",     "монеты",     "монету",     "самоцвет",    "самоцвета", "самоцветов",
      "грузовик",  "грузовика", "грузовиков", "бульдозера", "бульдозеров", "фут",       "фута",
      "футов",     "гостя",     "гостей",     "VIP-гостя",  "VIP-гостей",  "ускорение", "ускорения",
      "ускорений", "день",      "дня",        "дней",       "секунд",      "секунды",   "слоя",
      "слоёв",     "здания",    "зданий"};
  const auto texts = TextsIn(kLanguages[static_cast<int>(Language::Russian)]);
  const std::map<std::string, std::string> byKey(texts.begin(), texts.end());
  const std::regex afterPlace("\\} ([^ ,.!?:;)]+)"), firstWord("^([^ ,.!?:;)]+)");
  for (const auto& [key, text] : texts) {
    std::vector<std::string> followers;
    for (auto word = std::sregex_iterator(text.begin(), text.end(), afterPlace);
         word != std::sregex_iterator(); ++word) {
      followers.push_back((*word)[1]);
    }
    std::smatch word;
    if (key.ends_with('2') && byKey.contains(key.substr(0, key.size() - 1) + "1") &&
        std::regex_search(text, word, firstWord)) {
      followers.push_back(word[1]);
    }
    for (const std::string& follower : followers)
      EXPECT_FALSE(counted.contains(follower))
          << key << " counts \"" << follower << "\" after a number: " << text;
  }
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
      {nullptr, nullptr, nullptr, nullptr, std::nullopt},
      {"fr_FR.UTF-8", nullptr, "en_US.UTF-8", nullptr, Language::French},
      {nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", nullptr, Language::Russian},
      {"", "", "ru_RU.UTF-8", nullptr, Language::Russian},
      // The locale of the C library speaks the program's own words, whatever else is asked for.
      {"C", nullptr, "fr_FR.UTF-8", nullptr, Language::English},
      {nullptr, "POSIX", "ja_JP.UTF-8", "ja", Language::English},
      {nullptr, nullptr, "C.UTF-8", "de", Language::English},
      {"C.utf8", "de_DE.UTF-8", "fr_FR.UTF-8", "de:fr", Language::English},
      // Otherwise the list in LANGUAGE goes first, in its order, then the locale.
      {nullptr, nullptr, "fr_FR.UTF-8", "de", Language::German},
      {nullptr, nullptr, "de_DE.UTF-8", "nl:fr", Language::French},
      {"es_ES.UTF-8", nullptr, nullptr, "pt_BR:de", Language::Portuguese},
      {nullptr, nullptr, "de_DE.UTF-8", "nl::zh", Language::German},
      {nullptr, nullptr, nullptr, "fr", Language::French},
  };
  for (const auto& [all, messages, lang, fallbacks, language] : cases) {
    const Environment device{
        {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}, {"LANGUAGE", fallbacks}};
    EXPECT_EQ(Localisation::DeviceLanguage(), language)
        << (all ? all : "-") << " " << (messages ? messages : "-") << " " << (lang ? lang : "-") << " "
        << (fallbacks ? fallbacks : "-");
  }
}

}  // namespace
}  // namespace engine
