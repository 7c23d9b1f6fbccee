#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Time.h"

namespace engine {

/// Local time with its offset, to a ten-millionth of a second: "2030-01-01T13:00:00.0000000+01:00".
std::string FormatLocalMoment(Moment moment);

/// The same in UTC: "2030-01-01T12:00:00.0000000Z".
std::string FormatUtcMoment(Moment moment);

/// Reads either of the two forms above, in whichever time zone it was written.
std::optional<Moment> ParseMoment(std::string_view text);

/// Local time to the second, with no offset: "01/31/2030 13:00:00".
std::string FormatGeneralDate(Moment moment);
std::optional<Moment> ParseGeneralDate(std::string_view text);

/// Negative when `to` is the earlier one. Safe for any two moments.
double SecondsBetween(Moment from, Moment to);

/// Stops at the ends of the range that the texts above can hold.
Moment AddSeconds(Moment moment, double seconds);

}  // namespace engine
