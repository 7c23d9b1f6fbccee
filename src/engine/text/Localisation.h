#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/text/Format.h"
#include "engine/text/Language.h"

namespace engine {

/// The texts of `assets/locales/<topic>.json`, each file of the form {"Key": {"en": "...", "de": "..."}},
/// and the player's language, which is remembered between launches. A new install starts in the device's
/// language when the game speaks it, and in English otherwise. A save in which no language was ever picked
/// has been played in English, and stays in English.
class Localisation {
 public:
  static Localisation& Current();
  Localisation();

  /// The first of the device's preferred languages that the game speaks, in the order that POSIX programs
  /// take for their words. The locale for messages is the first of LC_ALL, LC_MESSAGES and LANG that is set;
  /// when it is the C library's own ("C", "C.UTF-8", "POSIX") the answer is English. Otherwise the list in
  /// LANGUAGE comes first, then that locale, then the languages that SDL reports (the system's list where
  /// there are no such variables).
  static std::optional<Language> DeviceLanguage();

  Language CurrentLanguage() const { return _language; }
  void SetLanguage(Language language);

  bool Has(std::string_view key) const { return _texts.contains(key); }

  /// An unknown key stands for itself, with one warning.
  std::string Translate(std::string_view key);

  /// The keys that were asked for in vain.
  const std::set<std::string>& UnknownKeys() const { return _unknownKeys; }

  Event<> languageChanged;

 private:
  void AddFile(const std::string& path);

  std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>> _texts;
  std::set<std::string> _unknownKeys;
  Language _language = Language::English;
};

/// The text of `key` in the player's language, with its places filled as by FormatText.
template <typename... Arguments>
std::string Tr(std::string_view key, const Arguments&... arguments) {
  return FormatText(Localisation::Current().Translate(key), arguments...);
}

}  // namespace engine
