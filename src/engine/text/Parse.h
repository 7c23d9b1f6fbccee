#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);

// A number may have blanks around it and a sign, and nothing else; the decimal separator is a point.
// A number that the type cannot hold, infinity and not-a-number all yield nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The trimmed entries between commas. A blank text has none.
std::vector<std::string> SplitList(std::string_view text);

/// "5, 10,15" as numbers; an empty list for a blank text, and nothing if any entry is not a whole number.
std::optional<std::vector<int>> ParseIntList(std::string_view text);

/// The entry nearest to `index`, so the last one stands for all beyond it.
int EntryOrLast(const std::vector<int>& list, int index, int whenEmpty = 0);

}  // namespace engine
