#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"
#include "game/ads/AdFacade.h"
#include "platform/services/AdNetwork.h"

namespace pelvaro {

class AnalyticsHandler;
class GameTime;
class PrivacyPolicy;
class RemoteConfig;
class StoreReview;

/// The manager of the SDK layer. It starts the outside services beside the game, which never waits for them,
/// and owns their modules. The game's ad calls are in `AdFacade`.
class DravenorSdkManagerBase : public AdFacade, public engine::Singleton<DravenorSdkManagerBase> {
 public:
  static constexpr const char* kConsoleResourceName = "DebugConsole";

  /// Always true when the settings do not require a connection.
  static bool InternetAvailable();
  static void InGameActionEvent(const std::string& action);
  /// Replaces the AdMob units by test units, for this run.
  static void OverrideGameIdsForDevelopment();

  /// The mediation service's consent form where the GDPR holds, and elsewhere our own dialog.
  void ShowPrivacyPolicy();
  void ShowRateUs();
  void ShowMaxDebugger() const;

  bool IsAnalyticsReady() const;
  void InitializeGameAnalyticsIfNeeded();
  void InitRemoteConfig();
  void GameStartAnalytics(int level, const std::string& mode = "") const;
  void GameFailAnalytics(int level, const std::string& mode = "") const;
  void GameCompleteAnalytics(int level, const std::string& mode = "") const;

  double GetPlayTimeSeconds() const;
  const std::string& Version() const { return _version; }

  /// After a second, starts to load the second scene and holds it back until `ActivateScene2`.
  engine::Routine LoadScene();
  void ActivateScene2();
  bool SceneActivation() const { return _async && _async->allowActivation; }

  float loadProgress = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Runs just before the held scene is let in.
  virtual void LoadCallback() = 0;

 private:
  void ReadRemoveAdState();
  void Init();
  engine::Routine RetryMaxInitIfNeeded();
  void OnMaxReady(const std::string& countryCode);

  std::string _version;
  bool _gameAnalyticsInitialized = false;
  Listening _maxReady;
  std::shared_ptr<engine::SceneLoad> _async;
  engine::Ref<GameTime> _gameTime;
  engine::Ref<AnalyticsHandler> _analyticsHandler;
  engine::Ref<RemoteConfig> _remoteConfig;
  engine::Ref<PrivacyPolicy> _privacyPolicy;
  engine::Ref<StoreReview> _reviewManager;
};

}  // namespace pelvaro
