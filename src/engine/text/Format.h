#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Numbers as text. All of it writes a decimal point and no group separators, whatever the device's region.

/// With exactly `decimals` decimals. Halves round away from zero, as the number reads in decimal
/// (1.45 gives "1.5"), and what rounds to zero has no sign.
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);

/// The shortest text that reads back as the same number: "0.25", "3", "1E-05".
std::string FormatRoundTrip(double value);
std::string FormatRoundTrip(float value);

/// One value for a place in a text.
struct TextArgument {
  TextArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
  TextArgument(float number) : value(number) {}
  TextArgument(double number) : value(number) {}
  TextArgument(std::string_view text) : value(text) {}
  TextArgument(const std::string& text) : value(std::string_view(text)) {}
  TextArgument(const char* text) : value(std::string_view(text)) {}

  std::variant<long long, float, double, std::string_view> value;
};

std::string FillPlaces(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// Fills the numbered places of a text. A number's place may name a form: "{0:00}" or "{0:D2}" for two
/// digits at least, "{0:0.0}" or "{0:F1}" for one decimal. A place with no argument stays as it is.
template <typename... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
  return FillPlaces(pattern, {TextArgument(arguments)...});
}

/// A length of time as a clock shows it, rounded down; a negative one is all zeros.
struct ClockParts {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

ClockParts SplitSeconds(double seconds);

/// "23:59:07". Whole days are not shown.
std::string FormatHoursMinutesSeconds(double seconds);

/// "59:07". Whole hours are not shown.
std::string FormatMinutesSeconds(double seconds);

}  // namespace engine
