/*
 * Maps things that happen in the game to fixed event names and passes them to Send, directly or
 * through SendPlaced, which adds a "placement" parameter. Method names and event names are
 * independent: Log_TapPlay_getEvent sends "log_tap_ground", so reports depend on the strings.
 * Event methods with a body here send on each call; the once-per-install checks and the play-time
 * counter live in the .cpp file. The static methods need no object, while the instance opens the
 * gate in Send and holds the Facebook flag and the timer.
 */
#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "platform/services/EventParams.h"

namespace pelvaro {

/// The catalogue of game events, each one Firebase event. Every operation may be called at any time: without
/// the component in a scene it does nothing, and a service that fails never fails the caller. The component
/// also starts Facebook and reports the play time every two minutes.
class AnalyticEvents : public engine::Component, public engine::Singleton<AnalyticEvents> {
 public:
  /// "app_launch", and "app_install" once per install.
  static void AppStartEvents();

  // Launch and progress
  static void Log_NetCheck_getEvent(const std::string& placement) { SendPlaced("Internet", placement); }
  // The placement becomes part of the event name: "shop" gives "join_panel_shop", so each panel is
  // an event of its own.
  static void LogJoinAbTestPanelEvent(const std::string& placement) { Send("join_panel_" + placement); }
  static void Log_world_join_getEvent(const std::string& placement);  ///< Once per install and scene.
  static void Log_intro_getEvent(const std::string& placement);
  static void Log_Tutorial_Started_getEvent();  ///< Once per install.
  // Unlike the started event, this one has no stored flag, so a repeated call sends it again.
  static void Log_Tutorial_Completed_getEvent() { Send("log_tutorial_completed"); }
  static void Log_TapPlay_getEvent() { Send("log_tap_ground"); }
  static void Log_Upgrade_pressedEvent(const std::string& placement) {
    SendPlaced("upgrade_pressed ", placement);
  }
  static void Log_LayersComplete_Event(const std::string& placement) {
    SendPlaced("layers_completed_extend", placement);
  }
  // The placement travels as a parameter and is not joined to the name.
  static void Log_BuildChunk_Complete_Event(const std::string& placement) {
    SendPlaced("build_chunk_complete_", placement);
  }
  static void Log_BuildingComplete_Event(const std::string& placement) {
    SendPlaced("building_complete_", placement);
  }
  // Levels 10 and 15 also send an event of their own.
  static void LogLevel_achievedEvent(int level);
  static void Log_prestige_getEvent(const std::string& placement) {
    SendPlaced("log_prestige_getEvent", placement);
  }
  static void Log_Manager_hire(const std::string& placement) { SendPlaced("Log_Manager_hire", placement); }
  static void Log_Ornament_getEvent(const std::string& placement) {
    SendPlaced("log_ornament_getEvent", placement);
  }
  // Each call advances a stored counter, so calling it outside the timer makes the index run ahead
  // of the play time.
  static void Log_progress_time_level();

  // Rewards and bonuses
  static void LogAd_rewarded_shownEvent(const std::string& placement) {
    SendPlaced("ad_rewarded_shown", placement);
  }
  static void Log_dailReward_getEvent(const std::string& placement) {
    SendPlaced("log_dailReward_getEvent", placement);
  }
  static void Log_Achievement_getEvent(const std::string& placement) {
    SendPlaced("log_achievement_getEvent", placement);
  }
  static void Log_levelUpRewarded_getEvent() { Send("level_up_rewarded_getEvent"); }
  static void Log_timed_bonus_getEvent(const std::string& placement) {
    SendPlaced("tog_timed_bonus_getEvent", placement);
  }
  static void Log_superBonus_getEvent() { Send("bonus_super_getEvent"); }
  static void Log_speedBonus_getEvent() { Send("bonus_speed_getEvent"); }
  static void Log_goldenBonus_getEvent() { Send("bonus_golden_getEvent"); }
  static void Log_vip_rewardEvent() { Send("Log_vip_rewardEvent"); }
  static void LogBonus_displayedEvent(const std::string& bonus) {
    // The value goes under "bonus" instead of the usual "placement".
    Send("bonus_displayed", {{"bonus", bonus}});
  }
  static void Log_permanent_revenue_getEvent() { Send("log_permanent_revenue_getEvent"); }

  // Shop and offers
  static void Log_shopOpen_shownEvent() { Send("shop_panel"); }
  static void Log_instantCash_getEvent(const std::string& placement) {
    SendPlaced("instant_cash_getEvent", placement);
  }
  static void Log_shopBoosters_getEvent(const std::string& placement) {
    SendPlaced("shop_booster_getEvent", placement);
  }
  static void Log_VipSubscription_getEvent() { Send("log_vipSubscription_getEvent"); }
  static void Log_LimitedOffer_getEvent() { Send("log_limitedOffer_getEvent"); }

  // Ad counts
  static void LogAd_appOpen_shownEvent() { Send("ad_app_open_shown"); }
  static void LogAd_appOpen_interstitial_shownEvent() { Send("ad_app_open_interstitial_shown"); }
  // The count goes into the event name: 3 gives "inter_count_3", with the revenue as its value.
  static void InterLoadAndShowEvent(double revenue, int count);
  static void LogAd_interstitial_shownEvent() { Send("ad_interstitial_shown"); }
  // The milestone methods do no counting: the caller picks the moment, and a second call sends the
  // event again.
  static void LogInterstitial_first_Event() { Send("first_interstitial"); }
  static void LogInterstitial_5th_Event() { Send("fifth_interstitial"); }
  static void LogInterstitial_10th_Event() { Send("tenth_interstitial"); }
  static void LogInterstitial_12th_Event() { Send("twelve_interstitial"); }
  static void LogInterstitial_15th_Event() { Send("fifteen_interstitial"); }
  static void LogInterstitial_20thEvent() { Send("twenty_interstitial"); }
  static void LogRewarded_first_Event() { Send("first_rewarded"); }
  static void LogRewarded_5th_Event() { Send("fifth_rewarded"); }
  static void LogRewarded_10th_Event() { Send("tenth_rewarded"); }
  static void LogRewarded_12th_Event() { Send("twelve_rewarded"); }
  static void LogRewarded_15th_Event() { Send("fifteen_rewarded"); }
  static void LogRewarded_20thEvent() { Send("20th_rewarded"); }
  static void LogRewarded_30thEvent() { Send("30th_rewarded"); }
  // The time limit in the name is not checked here or in the next method; the caller has to apply
  // it.
  static void LogRewarded_10th_first_48hEvent() { Send("10th_rv_first_48h"); }
  static void LogRewarded_15th_first_72hEvent() { Send("15th_rv_first_72h"); }
  static void Log_Fs_Rv_Event();  ///< Once per install.

  // False while there is no instance, so callers need no check of their own.
  static bool IsFbInitialized() { return Instance() && Instance()->isFbInitialized; }
  // Set by the callback given to Facebook's Start, before the app activation is attempted.
  bool isFbInitialized = false;

  /// Takes the answer of Firebase's dependency check.
  static void CalledAfterSomeTime(const std::string& problem);

 private:
  // Every event in the catalogue passes through here, so the one instance check covers them all.
  static void Send(const std::string& event, const EventParams& params = {});
  static void SendPlaced(const std::string& event, const std::string& placement);

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  // Time::Scaled() at the last play-time report, or at OnStart before the first one.
  double _lastSaveTime = 0;
};

}  // namespace pelvaro
