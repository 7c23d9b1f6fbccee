#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/ads/modules/ReloadBackOff.h"
#include "game/sdk/CallBack.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/GameAnalytics.h"

namespace pelvaro {

/// What the interstitial and rewarded modules of both services share: one unit that is loaded again and
/// again, and the request in hand. A request ends in one of its two callbacks, unless a newer one replaces
/// it.
class FullScreenAd : public engine::Component {
 public:
  /// Ends the request in hand, if there is one, with its failure callback.
  void Fail();

 protected:
  /// `logName` begins the warning about a missing unit.
  FullScreenAd(AdKind kind, const char* logName) : kind(kind), _logName(logName) {}

  virtual AdNetwork& Network() const = 0;
  virtual void Load() = 0;
  virtual bool IsAvailable() const = 0;

  /// Shows the ad and answers true, or else runs `fail` and starts a load.
  bool Show(const std::string& placement, CallBack success, CallBack fail);
  void Succeed();

  /// Warns and reports when there is none.
  bool HasUnit() const;
  void RequestAd() const;
  void NoteLoaded() { _backOff.Reset(); }
  /// Loads again after the back-off.
  void NoteLoadFailure(const std::string& error);

  void Track(GaAdAction action, const std::string& network, const std::string& placement,
             bool unknownError = false) const;
  void TrackNoAd() const { TrackNoAd(_adFailedMessage); }
  void TrackNoAd(const std::string& reason) const;

  /// A module that is destroyed hears nothing more.
  void OnDisable() override { listening.reset(); }

  const AdKind kind;
  std::string unit;
  Listening listening;

 private:
  const char* _logName;
  std::string _adFailedMessage = "null";
  ReloadBackOff _backOff;
  CallBack _success;
  CallBack _fail;
};

}  // namespace pelvaro
