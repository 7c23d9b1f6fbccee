#pragma once

#include <array>
#include <string_view>

namespace engine {

/// In the order of kLanguages.
enum class Language { English, German, French, Russian, Portuguese, Spanish, Japanese };

struct LanguageInfo {
  std::string_view name;
  std::string_view code;  ///< As in the locale files.
  std::string_view nativeName;
};

inline constexpr std::array<LanguageInfo, 7> kLanguages{{
    {"English", "en", "English"},
    {"German", "de", "Deutsch"},
    {"French", "fr", "Français"},
    {"Russian", "ru", "Русский"},
    {"Portuguese", "pt", "Português"},
    {"Spanish", "es", "Español"},
    {"Japanese", "ja", "日本語"},
}};

}  // namespace engine
