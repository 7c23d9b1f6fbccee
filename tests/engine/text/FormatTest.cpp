/*
 * Checks the texts made from numbers and the numbers read from texts: rounding, places in a
 * pattern, clock times and lists.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include "engine/text/Parse.h"

namespace engine {
namespace {

// The decimal reading decides, not the binary value: 1.005 is stored as slightly less, yet gives
// "1.01". No sign is left on a zero, as -0.4 shows.
TEST(Format, HalvesRoundAwayFromZeroAsTheyReadInDecimal) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{0.5, 0, "1"},    {2.5, 0, "3"},         {-2.5, 0, "-3"},    {-0.4, 0, "0"},
               {1.45, 1, "1.5"}, {999.96, 1, "1000.0"}, {1.005, 2, "1.01"}, {0.00005, 4, "0.0001"},
               {1e-9, 1, "0.0"}, {0, 1, "0.0"},         {12, 1, "12.0"},    {1e17, 0, "100000000000000000"}};
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
  // Widened to a double this is about 0.44999999, which would give "0.4".
  EXPECT_EQ(FormatFixed(0.45f, 1), "0.5");
}

TEST(Format, RoundTripTextReadsBackExactly) {
  for (double value : {0.1 + 0.2, 1e-5, -1e300, 3.0}) EXPECT_EQ(ParseDouble(FormatRoundTrip(value)), value);
  EXPECT_EQ(FormatRoundTrip(3.0), "3");
  EXPECT_EQ(FormatRoundTrip(4.95f), "4.95");
}

TEST(Format, FillsPlacesAndLeavesOtherBracesAlone) {
  EXPECT_EQ(FormatText("{1} {0:00}:{2:D2} {3:F1} {3:0.00}", 7, "left", 123, 2.25), "left 07:123 2.3 2.25");
  // Only the `{0}` within the doubled braces has an argument to take; the rest stays as written,
  // even the brace left open.
  EXPECT_EQ(FormatText("{a} {{0}} {5} {-1} {", 1), "{a} {1} {5} {-1} {");
  // A text that has been filled in is not searched for places again.
  EXPECT_EQ(FormatText("{0}{1}", "{1}", "x"), "{1}x");
}

TEST(Format, ClockTextsDropWholeDaysAndNeverGoNegative) {
  // Part seconds are cut off, as rounding up would reach the next day.
  EXPECT_EQ(FormatHoursMinutesSeconds(86399.9), "23:59:59");
  EXPECT_EQ(FormatHoursMinutesSeconds(25 * 3600), "01:00:00");
  EXPECT_EQ(FormatHoursMinutesSeconds(-61), "00:00:00");
  EXPECT_EQ(FormatMinutesSeconds(3661), "01:01");
}

TEST(Parse, TakesOnlyWholeFiniteNumbers) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble(".25"), 0.25);
  // The last is one more than the largest 32-bit int.
  for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Parse, AListIsAllNumbersOrNothing) {
  EXPECT_EQ(ParseIntList("2, 3,-4"), (std::vector{2, 3, -4}));
  EXPECT_EQ(ParseIntList(" "), std::vector<int>());
  EXPECT_FALSE(ParseIntList("1,,2"));
  EXPECT_FALSE(ParseIntList("1,two"));
  // An index past the end takes the last entry; an empty list gives the third argument.
  EXPECT_EQ(EntryOrLast({2, 3, 5}, 1000), 5);
  EXPECT_EQ(EntryOrLast({}, 0, 120), 120);
}

}  // namespace
}  // namespace engine
