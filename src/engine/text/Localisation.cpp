#include "engine/text/Localisation.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scene/Paths.h"
#include "engine/scene/Slot.h"
#include "engine/storage/Stored.h"

namespace engine {
namespace {

constexpr StoredText ChosenLanguage{"Language", "English"};

}  // namespace

Localisation& Localisation::Current() { return Slot<Localisation>(); }

Localisation::Localisation() {
  for (const auto& file : std::filesystem::directory_iterator(Paths::Asset("locales"))) {
    if (file.path().extension() == ".json") AddFile(file.path());
  }
  const auto chosen = std::ranges::find(kLanguages, ChosenLanguage.Get(), &LanguageInfo::name);
  if (chosen != kLanguages.end()) _language = static_cast<Language>(chosen - kLanguages.begin());
}

void Localisation::SetLanguage(Language language) {
  if (language == _language) return;
  ChosenLanguage.Set(std::string(kLanguages.at(static_cast<size_t>(language)).name));
  Store::Current().Flush();
  _language = language;
  languageChanged.Raise();
}

std::string Localisation::Translate(std::string_view key) {
  const auto found = _texts.find(key);
  if (found != _texts.end()) return found->second[static_cast<size_t>(_language)];
  if (_unknownKeys.emplace(key).second) Log::Warning("No translation for \"{}\"", key);
  return std::string(key);
}

void Localisation::AddFile(const std::string& path) {
  try {
    const auto file = nlohmann::json::parse(ReadFile(path));
    for (const auto& [key, translations] : file.items()) {
      const std::string english = translations.at("en");
      for (size_t i = 0; i < kLanguages.size(); ++i) {
        _texts[key][i] = translations.value(std::string(kLanguages[i].code), english);
      }
    }
  } catch (const nlohmann::json::exception& error) {
    Log::Error("The texts in {} cannot be read: {}", path, error.what());
  }
}

}  // namespace engine
