/*
 * Turns text from data into numbers and lists, reporting bad input through empty optionals instead
 * of exceptions. The three number parsers share one template, and ParseIntList feeds the entries
 * of SplitList through ParseInt, so all of them accept the same blanks and signs. Trim returns a
 * view into the caller's text, which must outlive it.
 */
#include "engine/text/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so a single plus is dropped here. "+-5" keeps its plus
  // and fails, where dropping it would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it cannot use, so "12px" is caught only by comparing
  // `stop` with the end.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> entries;
  if (Trim(text).empty()) return entries;
  while (true) {
    const size_t comma = text.find(',');
    // Empty entries are kept: "a,,b" gives three, and "5," gives "5" and "", which makes
    // ParseIntList yield nothing.
    entries.emplace_back(Trim(text.substr(0, comma)));
    if (comma == std::string_view::npos) return entries;
    text.remove_prefix(comma + 1);
  }
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& entry : SplitList(text)) {
    const std::optional<int> number = ParseInt(entry);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

int EntryOrLast(const std::vector<int>& list, int index, int whenEmpty) {
  // With {5, 10, 15}, index 7 gives 15 and index -1 gives 5. The empty list must be handled first,
  // as std::clamp needs an upper bound no lower than 0.
  return list.empty() ? whenEmpty : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace engine
