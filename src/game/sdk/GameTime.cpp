/*
 * Keeps a running total that is read from the store once and written back as text at each count.
 * Init must come before any count, since a count overwrites the stored value with the total in
 * memory.
 */
#include "game/sdk/GameTime.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKPrefsHandler.h"

namespace pelvaro {

using namespace engine;

namespace {

// Text without a day part gets "0." in front, so one pattern reads both forms: "1.02:03:04" gives
// 93784 seconds. The extra character catches trailing text by making five matches, and the minus
// sign is checked apart because %u accepts it.
double ParseTimeSpan(const std::string& text) {
  const std::string withDays = text.find('.') == std::string::npos ? "0." + text : text;
  unsigned days = 0, hours = 0, minutes = 0, seconds = 0;
  char extra = 0;
  const int read =
      std::sscanf(withDays.c_str(), "%4u.%2u:%2u:%2u%c", &days, &hours, &minutes, &seconds, &extra);
  if (read != 4 || text.find('-') != std::string::npos || hours >= 24 || minutes >= 60 || seconds >= 60)
    return 0;
  return ((days * 24.0 + hours) * 60 + minutes) * 60 + seconds;
}

}  // namespace

void GameTime::Init() {
  _gameTime = ParseTimeSpan(SDKPrefsHandler::SDKGameTime.Get());
  Count();
}

double GameTime::GetPlayTimeSeconds() {
  Count();
  return _gameTime;
}

std::string GameTime::GetPlayTime() const {
  const int days = SplitSeconds(_gameTime).days;
  return (days > 0 ? fmt::format("{}.", days) : "") + FormatHoursMinutesSeconds(_gameTime);
}

std::string GameTime::TimeDisplay() const {
  const ClockParts parts = SplitSeconds(_gameTime);
  return fmt::format("{}h {}m {}s", parts.hours, parts.minutes, parts.seconds);
}

void GameTime::PrintSeconds() { SDKLogs::ShowMessage("{}", GetPlayTimeSeconds()); }

void GameTime::OnFocus(bool focused) {
  if (!focused) Count();
}

// The clock reading is rounded, not the difference, so rounding errors do not add up: readings of
// 10.4 and 20.8 add 10 and then 11.
void GameTime::Count() {
  const double now = std::nearbyint(Time::Scaled());
  _gameTime += now - _lastRecord;
  _lastRecord = now;
  SDKPrefsHandler::SDKGameTime.Set(GetPlayTime());
}

}  // namespace pelvaro
