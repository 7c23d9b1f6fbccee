/*
 * Runs a chain of two callbacks: Init requests a fetch, FetchComplete activates what came, and
 * only the end of the activation sets the ready flag. A failure at either step leaves the flag
 * false.
 */
#include "game/sdk/RemoteConfig.h"

#include "engine/text/Dates.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/TryService.h"

namespace pelvaro {
namespace {

constexpr const char* kFailure = "[SDK] Firebase Remote Config error (non-fatal): ";

}  // namespace

void RemoteConfig::Init() {
  SDKLogs::ShowMessage("Initializing Firebase Remote Config");
  TryService<Firebase>(kFailure, [this](Firebase& firebase) {
    firebase.FetchRemoteConfig([this](FetchStatus status) { FetchComplete(status); });
  });
}

void RemoteConfig::FetchComplete(FetchStatus status) {
  if (status != FetchStatus::Success) {
    return SDKLogs::ShowWarning("FetchComplete was unsuccessful\nLastFetchStatus: {}",
                                status == FetchStatus::Failure ? "Failure" : "Pending");
  }
  // The time is taken now, when the fetch has ended, so the log does not show the later moment of
  // activation.
  const auto activated = [this, fetchTime = engine::Time::Wall()] {
    _ready = true;
    SDKLogs::ShowMessage("Remote Config data loaded and ready for use. Last fetch time {}.",
                         engine::FormatGeneralDate(fetchTime));
  };
  TryService<Firebase>(kFailure, [&](Firebase& firebase) { firebase.ActivateRemoteConfig(activated); });
}

}  // namespace pelvaro
