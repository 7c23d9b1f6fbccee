/*
 * Moves the tunables between memory and the store by running through the Tunables table, whose
 * entries load and save their own fields. One shared instance lives in a Slot; setters change
 * memory, and some also write to the store.
 */
#include "game/core/Preferences.h"

#include "engine/scene/Log.h"
#include "engine/scene/Slot.h"
#include "game/core/Tunables.h"

namespace pelvaro {
namespace {

constexpr engine::StoredInt SessionCount{"session_count", 0};
constexpr engine::StoredInt InterstitialCount{"interstitial_count", 0};

void SetUnlessZero(int& field, int value) {
  if (value != 0) field = value;
}

}  // namespace

Preferences::Preferences() {
  // Counted before Load, so the fields are read from a store that already includes this launch.
  SessionCount.Add(1);
  Load();
}

Preferences& Preferences::Instance() { return engine::Slot<Preferences>(); }

void Preferences::Load() {
  engine::Log::Info("LoadPref");
  for (const Tunable& tunable : Tunables()) tunable.Load(*this);
}

void Preferences::Save() const {
  for (const Tunable& tunable : Tunables()) tunable.Save(*this);
  engine::Store::Current().Flush();
}

void Preferences::Reset() {
  engine::Store::Current().DeleteAll();
  engine::Store::Current().Flush();
  // Loads again so that the fields do not keep values from before the wipe.
  Load();
}

void Preferences::SetUpgradeTimeSecondsHiring(int seconds) {
  SetUnlessZero(upgrade_time_seconds_hiring, seconds);
}

void Preferences::SetRating_time_delay(int seconds) { SetUnlessZero(rating_time_delay, seconds); }

void Preferences::SetRewarded_count(int count) { SetUnlessZero(rewarded_count, count); }

void Preferences::SetInterstitial_count(int count) {
  SetUnlessZero(interstitial_count, count);
  // Stores the field and not the argument, so a call with 0 writes the held count again.
  InterstitialCount.Set(interstitial_count);
}

void Preferences::SetIsOneTimeDataSet(int value) {
  isOneTimeDataSet = value;
  Save();
}

}  // namespace pelvaro
