/*
 * Checks that moments written as text read back unchanged in several time zones, and that bad or
 * extreme input is refused or kept in range. A `TimeZone` sets the local zone for the lines after
 * it.
 */
#include "engine/text/Dates.h"

#include <gtest/gtest.h>

#include "support/Environment.h"

namespace engine {
namespace {

using namespace std::chrono;

// A multiple of 100 ns, the finest step that seven decimals can write, so the text loses nothing.
constexpr Moment kMoment = sys_days{2030y / January / 31} + 2h + 1234567800ns;

TEST(Dates, AMomentReadsBackInAnyTimeZone) {
  // These rules count hours west of UTC, so "JST-9" is nine ahead. "NST3:30" lands on the day
  // before: 02:00 less 3:30 is 22:30.
  const std::pair<const char*, const char*> cases[] = {{"UTC0", "2030-01-31T02:00:01.2345678+00:00"},
                                                       {"JST-9", "2030-01-31T11:00:01.2345678+09:00"},
                                                       {"NST3:30", "2030-01-30T22:30:01.2345678-03:30"}};
  for (const auto& [rule, text] : cases) {
    const TimeZone zone(rule);
    EXPECT_EQ(FormatLocalMoment(kMoment), text);
    EXPECT_EQ(FormatUtcMoment(kMoment), "2030-01-31T02:00:01.2345678Z");
    EXPECT_EQ(ParseMoment(FormatUtcMoment(kMoment)), kMoment);
    EXPECT_EQ(ParseGeneralDate(FormatGeneralDate(kMoment)), floor<seconds>(kMoment));
    for (const auto& other : cases) EXPECT_EQ(ParseMoment(other.second), kMoment) << other.second;
  }
  const TimeZone zone("JST-9");
  EXPECT_EQ(FormatGeneralDate(kMoment), "01/31/2030 11:00:01");
}

TEST(Dates, RefusesWhatIsNoMomentAndNeverOverflows) {
  for (const char* text : {"", "yesterday", "2030-02-30T00:00:00.0000000Z", "2030-01-31T02:00:01.0000000",
                           "2030-01-31T02:00:01.0000000+01:00x", "9999-12-31T23:59:59.9999999Z"}) {
    EXPECT_FALSE(ParseMoment(text)) << text;
  }
  // Both sums stop at the ends of the range; wrapping round could bring them close together or
  // swap them.
  EXPECT_GT(SecondsBetween(AddSeconds(kMoment, -1e30), AddSeconds(kMoment, 1e30)), 1e10);
}

}  // namespace
}  // namespace engine
