/*
 * Loads the translated texts, settles which language is in use and looks texts up by key. On
 * construction the locale files are read first; then the stored language is taken, after one has
 * been stored if there was none. The device is asked just when the store opened empty. A later
 * change goes through SetLanguage, which saves it before telling listeners.
 */
#include "engine/text/Localisation.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "engine/storage/Stored.h"

namespace engine {
namespace {

constexpr StoredText ChosenLanguage{"Language", "English"};

/// Of a locale's name, as "pt_BR.UTF-8" or "pt-BR", the language's code in lower case.
std::optional<Language> SpokenLanguage(std::string_view locale) {
  std::string code(locale.substr(0, locale.find_first_of("_-.@")));
  // The cast to unsigned char matters, as std::tolower is undefined for negative values other than
  // EOF.
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const auto spoken = std::ranges::find(kLanguages, code, &LanguageInfo::code);
  if (spoken == kLanguages.end()) return std::nullopt;
  return static_cast<Language>(spoken - kLanguages.begin());
}

/// Whether a locale is the C library's own, as "C", "C.UTF-8" or "POSIX", in which a program speaks its own
/// words.
bool IsPlain(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  return name == "C" || name == "POSIX";
}

/// The locale that a program's words follow: the first of these variables that is set, if any is.
const char* MessagesLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    if (locale && *locale) return locale;
  }
  return nullptr;
}

}  // namespace

std::optional<Language> Localisation::DeviceLanguage() {
  const char* locale = MessagesLocale();
  // Has to come before LANGUAGE is looked at, since a plain locale overrides that list.
  if (locale && IsPlain(locale)) return Language::English;
  if (const char* variable = std::getenv("LANGUAGE")) {
    for (std::string_view list = variable; !list.empty();) {
      const std::size_t colon = std::min(list.find(':'), list.size());
      if (const auto spoken = SpokenLanguage(list.substr(0, colon))) return spoken;
      // The last entry has no colon, so the step is held to what is left. With "nl:de", "nl"
      // matches no known language and is dropped, and "de" then answers German.
      list.remove_prefix(std::min(colon + 1, list.size()));
    }
  }
  if (locale) {
    if (const auto spoken = SpokenLanguage(locale)) return spoken;
  }
  std::optional<Language> found;
  if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null.
    for (const SDL_Locale* entry = preferred; entry->language && !found; ++entry)
      found = SpokenLanguage(entry->language);
    SDL_free(preferred);
  }
  return found;
}

Localisation& Localisation::Current() { return Slot<Localisation>(); }

Localisation::Localisation() {
  // Directory order is unspecified, so a key present in two files takes its texts from whichever
  // is read last.
  for (const auto& file : std::filesystem::directory_iterator(Paths::Asset("locales"))) {
    if (file.path().extension() == ".json") AddFile(file.path());
  }
  if (!ChosenLanguage.Exists()) {
    // Kept at once, so that the language of a first launch stays until the player picks another.
    const Language first =
        Store::Current().OpenedEmpty() ? DeviceLanguage().value_or(Language::English) : Language::English;
    ChosenLanguage.Set(std::string(kLanguages.at(static_cast<size_t>(first)).name));
  }
  const auto chosen = std::ranges::find(kLanguages, ChosenLanguage.Get(), &LanguageInfo::name);
  // A stored name that matches no language leaves English in use, and the stored text untouched.
  if (chosen != kLanguages.end()) _language = static_cast<Language>(chosen - kLanguages.begin());
}

void Localisation::SetLanguage(Language language) {
  if (language == _language) return;
  ChosenLanguage.Set(std::string(kLanguages.at(static_cast<size_t>(language)).name));
  Store::Current().Flush();
  // Set before the event is raised, so that listeners calling Translate already get the new
  // language.
  _language = language;
  languageChanged.Raise();
}

std::string Localisation::Translate(std::string_view key) {
  const auto found = _texts.find(key);
  if (found != _texts.end()) return found->second[static_cast<size_t>(_language)];
  // The insertion succeeds just the first time a key is missed, which limits the warning to one.
  if (_unknownKeys.emplace(key).second) Log::Warning("No translation for \"{}\"", key);
  return std::string(key);
}

void Localisation::AddFile(const std::string& path) {
  try {
    const auto file = nlohmann::json::parse(ReadFile(path));
    for (const auto& [key, translations] : file.items()) {
      // A key without English throws here, before it gets an entry, and the rest of the file is
      // skipped; keys already read from it stay.
      const std::string english = translations.at("en");
      for (size_t i = 0; i < kLanguages.size(); ++i) {
        // English stands in for a missing translation: with "en" as "Yes" and "de" as "Ja", French
        // gets "Yes".
        _texts[key][i] = translations.value(std::string(kLanguages[i].code), english);
      }
    }
  } catch (const nlohmann::json::exception& error) {
    Log::Error("The texts in {} cannot be read: {}", path, error.what());
  }
}

}  // namespace engine
