#pragma once

#include <string>

#include "engine/storage/Stored.h"

namespace pelvaro {

/// A countdown that ticks in scaled time while the game runs, and on the wall clock between Save and Restore.
/// The store holds the run's length and the moment at which it must have begun. The owner decides when it
/// ticks and, usually as a SavingComponent, when it is saved. Nothing here flushes.
class PersistedCountdown {
 public:
  /// Stands at its full length, and touches no key yet.
  PersistedCountdown(const std::string& startKey, const std::string& durationKey, float duration);

  /// Begins a full run at this moment and saves it, whatever the keys held. Never begin a run with Restore.
  void Start(float duration);
  void Start() { Start(_duration); }

  /// Takes this frame's time off. True when none is left.
  bool Tick();

  void Save() const;
  /// Takes the stored length, if any, less the time since the stored start, if any. A start that cannot be
  /// read leaves the remaining time as it was.
  void Restore();
  bool HasSavedRun() const { return !_startMoment.Get().empty(); }
  void DeleteKeys() const;

  float Duration() const { return _duration; }
  /// Stores the length at once, and leaves the remaining time alone.
  void SetDuration(float duration);

  /// In seconds; negative when the run ended while the game was closed.
  double Remaining() const { return _remaining; }
  void SetRemaining(double seconds) { _remaining = seconds; }
  /// Rounded down, and never below 0.
  int WholeSeconds() const;
  bool IsOver() const { return _remaining <= 0; }
  /// From 0 at the start to 1 at the end.
  float Progress() const;

 private:
  engine::StoredText _startMoment;
  engine::StoredFloat _storedDuration;
  float _duration;
  double _remaining;
};

}  // namespace pelvaro
