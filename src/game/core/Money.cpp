/*
 * Does arithmetic on coin amounts too large to show in full, and turns them into text and JSON and
 * back. Most operations expand both sides to a double, compute, and let the constructor bring the
 * result to the conventional form through UpdateToConvention. The fields are public and FromJson
 * fills them directly, so a Money can also hold a form that has not been normalised.
 */
#include "game/core/Money.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/text/Culture.h"
#include "engine/text/Format.h"

namespace pelvaro {
namespace {

constexpr double kStep = 1000;

// The largest amount is 1000^100: far past the last named prefix, yet sums of it still fit a double.
constexpr int kHighestExponent = 100;
constexpr double kLargestAmount = 1e300;

int Exponent(MoneyPrefix prefix) { return static_cast<int>(prefix); }

// Letters follow from the distance to the first name of their group: bb is one past aa, so 'a' + 1
// is written twice. Exponents beyond MAX have no name and are given in digits.
std::string Suffix(MoneyPrefix prefix) {
  const auto letterAfter = [prefix](MoneyPrefix first) {
    return static_cast<char>('a' + Exponent(prefix) - Exponent(first));
  };
  if (prefix < MoneyPrefix::EMPTY || prefix > MoneyPrefix::MAX) return std::to_string(Exponent(prefix));
  if (prefix == MoneyPrefix::MAX) return "MAX";
  if (prefix >= MoneyPrefix::aaa) return std::string(3, letterAfter(MoneyPrefix::aaa));
  if (prefix >= MoneyPrefix::aa) return std::string(2, letterAfter(MoneyPrefix::aa));
  return std::string(1, " KMBTQ"[Exponent(prefix)]);
}

}  // namespace

Money::Money(double value, MoneyPrefix moneyPrefix) : value(value), moneyPrefix(moneyPrefix) {
  UpdateToConvention(*this);
}

Money Money::Add(const Money& a, const Money& b) { return Money(a.ToDouble() + b.ToDouble()); }

Money Money::Minus(const Money& a, const Money& b) { return Money(a.ToDouble() - b.ToDouble()); }

Money Money::Multiply(const Money& money, double factor) { return Money(money.ToDouble() * factor); }

Money Money::Multiply(const Money& a, const Money& b) { return Multiply(a, b.ToDouble()); }

Money Money::Division(const Money& money, double divisor) { return Money(money.ToDouble() / divisor); }

Money Money::digit_Add(const Money& money, double amount) { return Money(money.ToDouble() + amount); }

Money Money::Simple_Add(const Money& a, const Money& b) { return Money(a.value + b.value); }

Money operator*(const Money& money, float factor) { return Money(money.value * factor, money.moneyPrefix); }

bool Money::Less(const Money& a, const Money& b) { return a.ToDouble() < b.ToDouble(); }

bool Money::CanMinus(const Money& balance, const Money& price) {
  // A negative balance pays for nothing, not even a price of 0.
  if (std::isnan(balance.value) || std::isnan(price.value) || balance.value < 0) return false;
  // Zero keeps whatever prefix it was given, which says nothing of its size.
  if (balance.value == 0 || price.value <= 0) return balance.value >= price.value;
  // For normalised positive amounts the larger prefix wins whatever the values: 1M covers 999K.
  // Values are compared only within one prefix.
  if (balance.moneyPrefix != price.moneyPrefix) return balance.moneyPrefix > price.moneyPrefix;
  return balance.value >= price.value;
}

// Limits come first, because dividing an infinite value by 1000 would never bring the loop below
// to an end.
void Money::UpdateToConvention(Money& money) {
  const double amount = money.ToDouble();
  if (std::isnan(amount)) {
    money.ResetMoney();
  } else if (amount > kLargestAmount) {
    money.value = 1;
    money.moneyPrefix = MoneyPrefix{kHighestExponent};
  } else if (amount < -kLargestAmount) {
    money.value = -kLargestAmount;
    money.moneyPrefix = MoneyPrefix::EMPTY;
  }

  int exponent = Exponent(money.moneyPrefix);
  // Scales up: 1,500,000 becomes 1,500 K, then 1.5 M. Negative values pass both loops unchanged.
  for (; money.value >= kStep; ++exponent) money.value /= kStep;
  // Scales down: 0.5 K becomes 500 with no prefix. It stops at exponent 0, so half a coin stays
  // 0.5, and zero is left out because it would never reach 1.
  for (; money.value > 0 && money.value < 1 && exponent > 0; --exponent) money.value *= kStep;
  money.moneyPrefix = MoneyPrefix{exponent};
}

double Money::ToDouble() const {
  double amount = value;
  for (int step = 0; step < Exponent(moneyPrefix); ++step) amount *= kStep;
  return amount;
}

int Money::ToInt() const {
  const double amount = ToDouble();
  // Not-a-number is caught first, since clamp would let it through and casting it to int is
  // undefined.
  return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, INT_MIN, INT_MAX));
}

std::string Money::ToString() const {
  if (moneyPrefix == MoneyPrefix::EMPTY) return engine::FormatFixed(value, 0);
  return engine::Culture::Localise(engine::FormatFixed(value, 1)) + Suffix(moneyPrefix);
}

std::string Money::ToJson() const {
  // JSON has no infinity or not-a-number, so such an amount goes through the constructor, which
  // makes it finite.
  const Money finite = std::isfinite(ToDouble()) ? *this : Money(value, moneyPrefix);
  return nlohmann::ordered_json{{"value", finite.value}, {"moneyPrefix", Exponent(finite.moneyPrefix)}}
      .dump();
}

std::optional<Money> Money::FromJson(std::string_view text) {
  auto json = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  // The object test must come first, as looking up a key in an array or number throws. A missing
  // key reads as null and fails the number test. Negative and fractional prefixes are refused too.
  if (!json.is_object() || !json["value"].is_number() || !json["moneyPrefix"].is_number_unsigned())
    return std::nullopt;
  // Compared at full width before the narrowing to int, so a huge number cannot wrap into the
  // valid range.
  if (json["moneyPrefix"].get<std::uint64_t>() > kHighestExponent) return std::nullopt;

  Money money;
  money.value = json["value"].get<double>();
  money.moneyPrefix = MoneyPrefix{json["moneyPrefix"].get<int>()};
  // Both fields can be valid and their product still overflow, as with 1e308 and prefix 1.
  if (!std::isfinite(money.ToDouble())) return std::nullopt;
  return money;
}

}  // namespace pelvaro
