/*
 * Writes moments as text and reads them back, counting in ten-millionths of a second. Both parsers
 * go through Read, which turns away trailing text and dates outside 1700 to 2250. LocalOffset
 * gives the device's zone, both for writing local time and for reading the form that carries no
 * offset.
 */
#include "engine/text/Dates.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sstream>

namespace engine {
namespace {

using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
using TickMoment = date::sys_time<Ticks>;
using std::chrono::floor;
using std::chrono::seconds;

constexpr const char* kRoundTripForm = "%FT%T";
constexpr const char* kGeneralForm = "%m/%d/%Y %T";

// Well inside what a Moment can count.
constexpr TickMoment kEarliest = date::sys_days(date::year(1700) / 1 / 1);
constexpr TickMoment kLatest = date::sys_days(date::year(2250) / 1 / 1);

seconds LocalOffset(Moment moment) {
  const std::time_t time = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  tzset();  // The player may have changed time zone since the last call.
  localtime_r(&time, &local);
  // Cut to whole minutes because the text has no room for seconds of offset. The shifted time uses
  // the same value, so the two agree.
  return floor<std::chrono::minutes>(seconds(local.tm_gmtoff));
}

std::optional<Moment> Read(std::string_view text, const std::string& form) {
  std::istringstream stream{std::string(text)};
  TickMoment moment;
  date::from_stream(stream, form.c_str(), moment);
  if (stream.fail() || stream.peek() != EOF || moment < kEarliest || moment > kLatest) return std::nullopt;
  return moment;
}

}  // namespace

std::string FormatLocalMoment(Moment moment) {
  const seconds offset = LocalOffset(moment);
  // The parts hold size and sign separately: -12600 seconds gives 3, 30 and is_negative, written
  // "-03:30".
  const date::hh_mm_ss<seconds> parts(offset);
  return fmt::format("{}{}{:02}:{:02}", date::format(kRoundTripForm, floor<Ticks>(moment) + offset),
                     parts.is_negative() ? '-' : '+', parts.hours().count(), parts.minutes().count());
}

std::string FormatUtcMoment(Moment moment) {
  return date::format(kRoundTripForm, floor<Ticks>(moment)) + "Z";
}

std::optional<Moment> ParseMoment(std::string_view text) {
  return Read(text, std::string(kRoundTripForm) + (text.ends_with('Z') ? "Z" : "%Ez"));
}

std::string FormatGeneralDate(Moment moment) {
  return date::format(kGeneralForm, floor<seconds>(moment) + LocalOffset(moment));
}

std::optional<Moment> ParseGeneralDate(std::string_view text) {
  // Say the offset goes from +1 to +2 hours at 01:00 UTC. A local 01:30 is first read as 01:30
  // UTC, where the offset is +2; the guess of 23:30 UTC has offset +1, so the answer is 00:30 UTC.
  const std::optional<Moment> asIfUtc = Read(text, kGeneralForm);
  if (!asIfUtc) return std::nullopt;
  // The offset depends on the moment: a first guess lands on the right side of a change to summer time.
  return *asIfUtc - LocalOffset(*asIfUtc - LocalOffset(*asIfUtc));
}

double SecondsBetween(Moment from, Moment to) {
  return std::chrono::duration<double>(floor<Ticks>(to) - floor<Ticks>(from)).count();
}

Moment AddSeconds(Moment moment, double seconds) {
  if (std::isnan(seconds)) return moment;
  // Clamping the step first keeps its conversion to ticks in range, even when it is infinite. The
  // result is clamped again because a double cannot count 550 years of ticks exactly.
  const std::chrono::duration<double> step(
      std::clamp(seconds, SecondsBetween(moment, kEarliest), SecondsBetween(moment, kLatest)));
  return std::clamp(floor<Ticks>(moment) + std::chrono::round<Ticks>(step), kEarliest, kLatest);
}

}  // namespace engine
