#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/ads/modules/ReloadBackOff.h"
#include "game/sdk/CallBack.h"
#include "platform/services/AdMob.h"

namespace pelvaro {

/// Starts AdMob, keeps one app-open ad loaded, and shows it when the player comes back to the app, unless an
/// ad was what took the player away.
class AdMobAds : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AdMobAds";

  static bool IsInitialized();
  /// Whether the stored moment of the last click on an ad is less than `seconds` ago.
  static bool ClickedRecently(double seconds);

  /// `callback` runs after the first attempt to load, whatever its outcome.
  void Init(const std::string& appOpenId, CallBack callback);
  void LoadAppOpenAd(CallBack callback = {});
  /// `callback` runs when the ad has closed or cannot be shown, but not when app-open ads are held back.
  void ShowAppOpenAd(CallBack callback = {});
  /// An ad is good for four hours, and is not replaced when it expires.
  bool IsAppOpenAvailable() const;

  void OnAppStateChanged(AppState state);

 private:
  void OnDisable() override;
  void OnServiceReady(CallBack callback);
  void Handle(const AdEvent& event);
  void OnLoaded(const AdInfo& ad);
  void EndShow();
  engine::Routine CheckResume();

  std::string _appOpenAdID;
  bool _firstRun = true;
  engine::Moment _expireTime;
  ReloadBackOff _backOff;
  CallBack _loadCallback;
  CallBack _appOpenCloseCallback;
  Listening _adEvents;
  Listening _appStates;
};

}  // namespace pelvaro
