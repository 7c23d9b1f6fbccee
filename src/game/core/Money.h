#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelvaro {

/// Each step is a factor of 1000. The names are the suffixes that the player sees.
// clang-format off
enum class MoneyPrefix : int {
  EMPTY, K, M, B, T, Q,
  aa, bb, cc, dd, ee, ff, gg, hh, ii, jj, kk, ll, mm, nn, oo, pp, qq, rr, ss, tt, uu, vv, ww, xx, yy, zz,
  aaa, bbb, ccc, ddd, eee, fff, ggg, hhh, iii, jjj, kkk, lll, mmm,
  nnn, ooo, ppp, qqq, rrr, sss, ttt, uuu, vvv, www, xxx, yyy, zzz,
  MAX,
};
// clang-format on

/// An amount of coins of any size: `value` × 1000^`moneyPrefix`. Constructors and arithmetic keep a positive
/// value in [1, 1000) and the amount finite: what overflows stops at the largest amount, and not-a-number is
/// 0.
class Money {
 public:
  Money() = default;
  explicit Money(double value, MoneyPrefix moneyPrefix = MoneyPrefix::EMPTY);

  static Money Add(const Money& a, const Money& b);
  static Money Minus(const Money& a, const Money& b);
  static Money Multiply(const Money& money, double factor);
  static Money Multiply(const Money& a, const Money& b);
  static Money Division(const Money& money, double divisor);
  static Money digit_Add(const Money& money, double amount);

  /// The sum of the two values, with no regard to their prefixes.
  static Money Simple_Add(const Money& a, const Money& b);

  static bool Less(const Money& a, const Money& b);

  /// Whether `price` can be paid out of `balance`. Never when either is not a number.
  static bool CanMinus(const Money& balance, const Money& price);

  static void UpdateToConvention(Money& money);
  static double Purge(const Money& money) { return money.ToDouble(); }
  double Purge() const { return ToDouble(); }
  double ToDouble() const;

  /// Rounded towards zero, and held within the range of an int.
  int ToInt() const;
  void ResetMoney() { *this = Money(); }

  /// "999", "1.5K", "3.2aa", with the decimal separator of the device's region.
  std::string ToString() const;

  /// {"value": 1.5, "moneyPrefix": 1}
  std::string ToJson() const;

  /// The fields as they were written, not normalised; nothing unless the text holds a finite amount.
  static std::optional<Money> FromJson(std::string_view text);

  friend Money operator+(const Money& a, const Money& b) { return Add(a, b); }
  friend Money operator-(const Money& a, const Money& b) { return Minus(a, b); }
  friend Money operator*(const Money& money, float factor);
  friend bool operator<(const Money& a, const Money& b) { return Less(a, b); }
  friend bool operator>(const Money& a, const Money& b) { return Less(b, a); }
  Money& operator+=(const Money& other) { return *this = *this + other; }
  Money& operator-=(const Money& other) { return *this = *this - other; }

  double value = 0;
  MoneyPrefix moneyPrefix = MoneyPrefix::EMPTY;
};

}  // namespace pelvaro
