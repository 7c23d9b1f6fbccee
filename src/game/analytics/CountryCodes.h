#pragma once

#include <set>
#include <string>
#include <string_view>

namespace pelvaro {

using CountrySet = std::set<std::string>;

/// The text in upper case when it is exactly two characters long, and otherwise empty.
std::string ToCountryCode(std::string_view text);

/// The codes in a comma-separated list; an entry that is no code is left out.
CountrySet ParseCountryList(std::string_view text);

}  // namespace pelvaro
