/*
 * Counts down in memory and translates the time left to and from a start moment on the wall clock.
 * Save and Restore are inverses, so time that passes between them counts as elapsed.
 */
#include "game/progression/PersistedCountdown.h"

#include <algorithm>
#include <climits>

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Dates.h"

namespace pelvaro {

using engine::Time;

PersistedCountdown::PersistedCountdown(const std::string& startKey, const std::string& durationKey,
                                       float duration)
    : _startMoment(startKey), _storedDuration(durationKey), _duration(duration), _remaining(duration) {}

void PersistedCountdown::Start(float duration) {
  _duration = duration;
  _remaining = duration;
  Save();
}

bool PersistedCountdown::Tick() {
  _remaining -= Time::Delta();
  return IsOver();
}

void PersistedCountdown::Save() const {
  // Stores now less the time used up. With 30 of 100 seconds left the start lies 70 seconds back;
  // restored 20 seconds later, 90 have passed and 10 remain.
  _startMoment.Set(engine::FormatLocalMoment(engine::AddSeconds(Time::Wall(), _remaining - _duration)));
  _storedDuration.Set(_duration);
}

void PersistedCountdown::Restore() {
  if (_storedDuration.Exists()) _duration = _storedDuration.Get();
  // Without a stored start the countdown stands at its full length.
  if (!HasSavedRun()) {
    _remaining = _duration;
  } else if (const auto start = engine::ParseMoment(_startMoment.Get())) {
    _remaining = _duration - engine::SecondsBetween(*start, Time::Wall());
  } else {
    engine::Log::Warning("The moment stored as \"{}\" cannot be read.", _startMoment.Key());
  }
}

void PersistedCountdown::DeleteKeys() const {
  _startMoment.Delete();
  _storedDuration.Delete();
}

void PersistedCountdown::SetDuration(float duration) {
  _duration = duration;
  _storedDuration.Set(duration);
}

int PersistedCountdown::WholeSeconds() const {
  // The clamp comes before the cast, because converting a double outside the range of int is
  // undefined.
  return static_cast<int>(std::clamp<double>(_remaining, 0, INT_MAX));
}

float PersistedCountdown::Progress() const {
  // A length of 0 counts as finished, which also avoids dividing by it.
  return _duration > 0 ? static_cast<float>(std::clamp(1 - _remaining / _duration, 0.0, 1.0)) : 1;
}

}  // namespace pelvaro
