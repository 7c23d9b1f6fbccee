/*
 * Pins down how Money normalises, prints, compares and stores its value and prefix. Constructed
 * amounts are brought into range, while FromJson keeps its fields as written and returns nothing
 * for text it cannot use.
 */
#include "game/core/Money.h"

#include <climits>
#include <cmath>

#include "engine/text/Culture.h"
#include "support/EngineTest.h"

namespace pelvaro {
namespace {

using enum MoneyPrefix;
using MoneyTest = EngineTest;

TEST_F(MoneyTest, ShowsItsNormalisedAmount) {
  // Below K no decimals are shown. 999.96K stays under a thousand and merely rounds to 1000.0K in
  // print. A thousand MAX goes one step past the last name, so 1.0 is followed by that step's bare
  // number, 59.
  const std::pair<Money, const char*> cases[] = {{Money(1500), "1.5K"},
                                                 {Money(999.4), "999"},
                                                 {Money(999.96, K), "1000.0K"},
                                                 {Money(1000, T), "1.0Q"},
                                                 {Money(0.5, K), "500"},
                                                 {Money(1.5, K) * 0.5f, "750"},
                                                 {Money(3200, Q), "3.2aa"},
                                                 {Money(1000, yy), "1.0zz"},
                                                 {Money(1000, zz), "1.0aaa"},
                                                 {Money(1000, zzz), "1.0MAX"},
                                                 {Money(1000, MAX), "1.059"},
                                                 {Money(500) - Money(1, K), "-500"},
                                                 {Money(5, M) - Money(3e5), "4.7M"}};
  for (const auto& [money, text] : cases) EXPECT_EQ(money.ToString(), text);

  engine::Culture::SetDecimalSeparator(",");
  EXPECT_EQ(Money(1500).ToString(), "1,5K");
  // ToInt stops at the ends of int, as three billion would not fit.
  EXPECT_EQ(Money(3, B).ToInt(), INT_MAX);
  EXPECT_EQ(Money(-3e9).ToInt(), INT_MIN);
}

TEST_F(MoneyTest, PaysOnlyWhatItCanAndNeverOnAnError) {
  EXPECT_TRUE(Money::CanMinus(Money(5, K), Money(999)));
  EXPECT_TRUE(Money::CanMinus(Money(2, M), Money(2e6)));
  EXPECT_FALSE(Money::CanMinus(Money(999), Money(1, K)));
  EXPECT_FALSE(Money::CanMinus(Money(-1), Money()));
  // A product of zero is worth nothing, whatever prefix its factor had.
  EXPECT_FALSE(Money::CanMinus(Money(5, M) * 0.0f, Money(1)));

  Money broken(1, M);
  // Writes the field directly, past the constructor. Comparisons with NaN are false, so a check
  // that only looks for "too little" would let this payment through.
  broken.value = NAN;
  EXPECT_FALSE(Money::CanMinus(broken, Money(1)));
  EXPECT_FALSE(Money::CanMinus(Money(1, B), broken));
}

TEST_F(MoneyTest, WhatIsNotFiniteNeverReachesItsJson) {
  Money tampered;
  tampered.value = INFINITY;
  for (const Money& money : {Money(INFINITY), Money(-INFINITY), Money(NAN), Money::Division(Money(1), 0),
                             Money::Multiply(Money(1, MAX), Money(1, MAX)), tampered}) {
    const auto read = Money::FromJson(money.ToJson());
    ASSERT_TRUE(read) << money.ToJson();
    EXPECT_TRUE(std::isfinite(read->ToDouble()));
  }
}

TEST_F(MoneyTest, JsonKeepsTheFieldsAsTheyAreAndRefusesAnythingElse) {
  EXPECT_EQ(Money(1500).ToJson(), R"({"value":1.5,"moneyPrefix":1})");
  const auto half = Money::FromJson(R"({"value": 0.5, "moneyPrefix": 1})");
  ASSERT_TRUE(half);
  // The constructor would turn 0.5K into 500; reading does not.
  EXPECT_EQ(half->value, 0.5);
  EXPECT_EQ(half->moneyPrefix, K);

  // In the last text each field is valid alone, but 1e300 × 1000^50 overflows a double.
  for (const char* text :
       {"", "[]", "{}", "12", R"({"value":"1","moneyPrefix":0})", R"({"value":1,"moneyPrefix":-1})",
        R"({"value":1,"moneyPrefix":2000000000})", R"({"value":1e300,"moneyPrefix":50})"}) {
    EXPECT_FALSE(Money::FromJson(text)) << text;
  }
}

}  // namespace
}  // namespace pelvaro
