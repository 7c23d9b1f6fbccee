/*
 * Turns numbers into text and fills the numbered places of a pattern. A number with a set form
 * goes through WriteNumber, which rounds a string of decimal digits from ScaledDigits and then
 * adds padding, point and sign; without a form it gets its shortest round-trip text. FillPlaces
 * finds the braces, FillPlace picks the argument and its form, and ArgumentWriter writes it. The
 * clock texts all start from SplitSeconds.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/text/Parse.h"

namespace engine {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
// Limits both the length of a form's name and the digits that it may ask for.
constexpr int kLongestForm = 20;

struct NumberForm {
  int wholeDigits = 1;
  int decimals = 0;
};

// Carries from the last digit: "199" becomes "200" and "99" becomes "100". An empty text becomes
// "1", which ScaledDigits needs when 0.5 is rounded to no decimals.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

/// The digits of `magnitude` × 10^decimals, rounded to a whole number. Rounding starts from the digits that
/// the type can vouch for, so a half that binary cannot hold exactly still counts as a half.
std::string ScaledDigits(double magnitude, int significantDigits, int decimals) {
  const std::string scientific = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
  const size_t exponentMark = scientific.find('e');
  // How many leading digits survive. For 1.45 to one decimal the exponent is 0, so 2 are kept; the
  // next digit is 5, and "14" becomes "15". A negative count means less than a tenth of the last
  // place, which cannot round up.
  const int kept = std::stoi(scientific.substr(exponentMark + 1)) + 1 + decimals;
  if (kept < 0) return "";

  std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentMark - 2);
  // Must be read before the resize, which cuts off the deciding digit. The resize also adds zeros
  // when more digits are wanted than the type provides.
  const bool roundsUp = kept < significantDigits && digits[kept] >= '5';
  digits.resize(kept, '0');
  if (roundsUp) Increment(digits);
  return digits;
}

std::string WriteNumber(double value, int significantDigits, NumberForm form) {
  // NaN and infinity have to leave here, since their text has no exponent for ScaledDigits to
  // find.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  std::string text = ScaledDigits(std::abs(value), significantDigits, form.decimals);
  const bool isZero = text.find_first_not_of('0') == std::string::npos;
  const size_t shortest = form.wholeDigits + form.decimals;
  // Restores leading zeros so that the point has digits on both sides: 0.05 to two decimals
  // arrives as "5", is padded to "005" and becomes "0.05".
  if (text.size() < shortest) text.insert(0, shortest - text.size(), '0');
  if (form.decimals > 0) text.insert(text.size() - form.decimals, 1, '.');
  return value < 0 && !isZero ? "-" + text : text;
}

std::optional<NumberForm> ReadForm(std::string_view name) {
  if (name.empty() || name.size() > kLongestForm) return std::nullopt;
  if (name[0] == 'F' || name[0] == 'D') {
    const std::optional<int> count = ParseInt(name.substr(1));
    if (!count || *count < 0 || *count > kLongestForm) return std::nullopt;
    return name[0] == 'F' ? NumberForm{1, *count} : NumberForm{std::max(*count, 1), 0};
  }
  // What remains is a picture made of zeros and a point: "00.0" has its point at 2 and a length of
  // 4, giving two whole digits at least and one decimal.
  if (name.find_first_not_of("0.") != std::string_view::npos) return std::nullopt;
  const int length = static_cast<int>(name.size());
  const int point = static_cast<int>(std::min(name.find('.'), name.size()));
  return NumberForm{std::max(point, 1), std::max(length - point - 1, 0)};
}

struct ArgumentWriter {
  std::string operator()(std::string_view text) const { return std::string(text); }
  std::string operator()(long long number) const {
    return form ? WriteNumber(static_cast<double>(number), kDoubleDigits, *form) : std::to_string(number);
  }
  std::string operator()(float number) const {
    return form ? WriteNumber(number, kFloatDigits, *form) : FormatRoundTrip(number);
  }
  std::string operator()(double number) const {
    return form ? WriteNumber(number, kDoubleDigits, *form) : FormatRoundTrip(number);
  }

  std::optional<NumberForm> form;
};

/// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<TextArgument> arguments) {
  const size_t colon = place.find(':');
  const std::optional<int> index = ParseInt(place.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  // With no form name, or one that ReadForm does not know, the number is written in its plain
  // form.
  const std::string_view formName = colon == std::string_view::npos ? "" : place.substr(colon + 1);
  return std::visit(ArgumentWriter{ReadForm(formName)}, arguments.begin()[*index].value);
}

std::string WithCapitalExponent(std::string text) {
  std::ranges::replace(text, 'e', 'E');
  return text;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  return WriteNumber(value, kDoubleDigits, {1, decimals});
}

std::string FormatFixed(float value, int decimals) { return WriteNumber(value, kFloatDigits, {1, decimals}); }

std::string FormatRoundTrip(double value) { return WithCapitalExponent(fmt::format("{}", value)); }

std::string FormatRoundTrip(float value) { return WithCapitalExponent(fmt::format("{}", value)); }

std::string FillPlaces(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
  std::string text;
  while (true) {
    const size_t open = pattern.find('{');
    const size_t close = pattern.find('}', open);
    // Covers a missing opening brace too, as a search that starts from npos finds nothing.
    if (close == std::string_view::npos) return text.append(pattern);

    const auto filled = FillPlace(pattern.substr(open + 1, close - open - 1), arguments);
    // An unfilled place yields just its brace, and the scan resumes right behind it, so a valid
    // place further in is still found. Filled text is not scanned again, so braces inside an
    // argument stay as they are.
    text.append(pattern.substr(0, open)).append(filled.value_or("{"));
    pattern.remove_prefix((filled ? close : open) + 1);
  }
}

ClockParts SplitSeconds(double seconds) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  constexpr int kDay = 24 * kHour;
  // Written as a negation so that NaN also gives zeros.
  if (!(seconds > 0)) return {};
  // Capped before the cast, because converting a double beyond the int range is undefined.
  const int whole = static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
  // For example, 90061 seconds are 1 day, 1 hour, 1 minute and 1 second.
  return {whole / kDay, whole % kDay / kHour, whole % kHour / kMinute, whole % kMinute};
}

std::string FormatHoursMinutesSeconds(double seconds) {
  const ClockParts parts = SplitSeconds(seconds);
  return fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

std::string FormatMinutesSeconds(double seconds) {
  const ClockParts parts = SplitSeconds(seconds);
  return fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
}

}  // namespace engine
