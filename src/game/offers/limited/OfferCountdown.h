#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "game/core/SavingComponent.h"
#include "game/progression/PersistedCountdown.h"

namespace pelvaro {

inline constexpr float kDaySeconds = 86400;

/// One of an offer's countdowns. It is saved and restored only while it runs, and raises `ended` once.
class OfferCountdown : public SavingComponent {
 public:
  OfferCountdown(const std::string& startKey, const std::string& durationKey, float duration)
      : _countdown(startKey, durationKey, duration), _duration(duration) {}

  /// A full run from this moment.
  void Begin();
  /// Goes on with the stored run, or begins one if none is stored. False when it ended while the game was
  /// closed.
  bool Resume();
  /// Stores the full length.
  void TimeInitialize() { _countdown.SetDuration(_duration); }
  /// Forgets the run.
  void Stop();

  bool IsCounting() const { return _counting; }
  double Remaining() const { return _countdown.Remaining(); }

  engine::Event<> ended;

 protected:
  void OnFrame() override;

 private:
  void OnSaveMoment() override;
  void OnReturn() override;
  void End();

  PersistedCountdown _countdown;
  float _duration;
  bool _counting = false;
};

}  // namespace pelvaro
