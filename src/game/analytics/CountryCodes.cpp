/*
 * Brings country codes to one upper-case form, so that codes from different sources compare equal.
 */
#include "game/analytics/CountryCodes.h"

#include "engine/text/Parse.h"

namespace pelvaro {

std::string ToCountryCode(std::string_view text) {
  if (text.size() != 2) return "";
  std::string code(text);
  for (char& letter : code) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return code;
}

CountrySet ParseCountryList(std::string_view text) {
  CountrySet countries;
  for (const std::string& entry : engine::SplitList(text)) countries.insert(ToCountryCode(entry));
  // Entries of a wrong length have all become the empty text, so one erase removes them:
  // "us,USA,de" leaves DE and US.
  countries.erase("");
  return countries;
}

}  // namespace pelvaro
