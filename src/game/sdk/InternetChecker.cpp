/*
 * Combines the live network state with a gate shared by all checkers. Init holds its callback back
 * until both are good, then a routine watches for a lost connection, closes the gate and stops
 * scaled time; OnRetry undoes this.
 */
#include "game/sdk/InternetChecker.h"

#include "engine/scene/Slot.h"
#include "engine/scene/Time.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/Tasks.h"
#include "platform/device/Device.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kGatePollSeconds = 0.5;
constexpr double kWatchSeconds = 2;

// Starts open, so that without any checker the answer depends on the network alone.
struct Gate {
  bool open = true;
};

}  // namespace

bool InternetChecker::NetworkAvailable() { return Service<Device>().IsOnline(); }

bool InternetChecker::InternetAvailable() { return NetworkAvailable() && Slot<Gate>().open; }

void InternetChecker::Init(CallBack callback) {
  Slot<Gate>().open = NetworkAvailable();
  noInternetPanel->SetActive(!InternetAvailable());
  StartRoutine(AwaitGate(std::move(callback)));
}

// Started offline, this waits for OnRetry: a network that returns by itself leaves the gate
// closed.
Routine InternetChecker::AwaitGate(CallBack callback) {
  while (!InternetAvailable()) co_await Tasks::Delay(kGatePollSeconds);
  RunIfGiven(callback);
  StartChecking();
}

void InternetChecker::StartChecking() { StartRoutine(Watch()); }

Routine InternetChecker::Watch() {
  while (true) {
    co_await Tasks::Delay(kWatchSeconds);
    // A closed gate is left to OnRetry. A drop that begins and ends between two checks goes
    // unnoticed.
    if (!Slot<Gate>().open || NetworkAvailable()) continue;
    Time::SetScale(0);
    Slot<Gate>().open = false;
    noInternetPanel->SetActive(true);
  }
}

void InternetChecker::OnRetry() {
  Slot<Gate>().open = NetworkAvailable();
  SDKLogs::ShowMessage("Internet Available {}", TrueOrFalse(InternetAvailable()));
  if (!InternetAvailable()) return;
  Time::SetScale(1);
  noInternetPanel->SetActive(false);
}

}  // namespace pelvaro
