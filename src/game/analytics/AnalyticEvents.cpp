/*
 * Sends game events to Firebase through one gate, Send, which drops them while no component
 * instance exists. The component itself records the launch date, starts Facebook and reports play
 * time from OnLateFrame. Once-per-install events go through IsFirstTime first, which keeps a
 * stored flag for each of them.
 */
#include "game/analytics/AnalyticEvents.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Stored.h"
#include "engine/text/Dates.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/core/Preferences.h"
#include "game/sdk/TryService.h"
#include "platform/services/Facebook.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr double kPlayTimeInterval = 120;
constexpr int kCelebratedLevels[] = {10, 15};

constexpr StoredInt kAppInstall{"app_install", 0};
constexpr StoredInt kTutorialStarted{"TutorialStarted", 0};
constexpr StoredInt kFsRvEvent{"log_fs_rv_event", 0};

/// True once per install, and only while there is a sink to take the event.
bool IsFirstTime(const StoredInt& handled) {
  // Without an instance the flag stays unset, so the event can still go out on a later call.
  if (!AnalyticEvents::Instance() || handled.Get() != 0) return false;
  handled.Set(1);
  return true;
}

void ActivateWithFacebook() {
  // The instance is looked up here and not captured, since it may be absent when Start calls back.
  if (const auto& sink = AnalyticEvents::Instance()) sink->isFbInitialized = true;
  TryService<Facebook>("Facebook activation failed: ", [](Facebook& facebook) {
    facebook.ActivateApp();
    facebook.SetAutomaticEvents(false);
  });
}

}  // namespace

void AnalyticEvents::OnCreate() {
  if (ClaimInstance()) Scenes::KeepAcrossScenes(Owner());
  std::string& launchDate = Preferences::Instance().launch_date;
  // The reference writes into Preferences, and only an empty date is filled, so a recorded one is
  // kept.
  if (launchDate.empty()) launchDate = FormatGeneralDate(Time::Wall());
  TryService<Facebook>("Facebook start failed: ",
                       [](Facebook& facebook) { facebook.Start(ActivateWithFacebook); });
}

// Without this, a component that starts after 120 s would report on its first late frame.
void AnalyticEvents::OnStart() { _lastSaveTime = Time::Scaled(); }

void AnalyticEvents::OnLateFrame() {
  if (Time::Scaled() - _lastSaveTime < kPlayTimeInterval) return;
  // The next interval counts from this frame, not from the due time: a report at 120.4 makes the
  // next one due at 240.4.
  _lastSaveTime = Time::Scaled();
  Log_progress_time_level();
}

void AnalyticEvents::Send(const std::string& event, const EventParams& params) {
  if (Instance()) FirebaseEvents::SendEvent(event, params);
}

void AnalyticEvents::SendPlaced(const std::string& event, const std::string& placement) {
  Send(event, {{"placement", placement}});
}

void AnalyticEvents::AppStartEvents() {
  Send("app_launch");
  if (IsFirstTime(kAppInstall)) Send("app_install");
  Log::Info("AppStartEvents");
}

void AnalyticEvents::Log_world_join_getEvent(const std::string& placement) {
  const std::string event = "log_scene_join_getEvent";
  // The placement is part of the stored key, so each placement has its own flag.
  if (IsFirstTime({event + placement, 0})) SendPlaced(event, placement);
  Log::Info("{}    {}", event, placement);
}

void AnalyticEvents::LogLevel_achievedEvent(int level) {
  Send("level_up", {{"level", level}});
  Log::Info("level_up {}", level);
  // Level 10 sends "level_up" and then "level_10_achieved"; level 11 sends only "level_up".
  for (const int celebrated : kCelebratedLevels) {
    if (level == celebrated) Send(fmt::format("level_{}_achieved", level));
  }
}

void AnalyticEvents::Log_progress_time_level() {
  // The counter rises before it is sent: a stored 4 gives index 5.
  Send("progress_time_level", {{"index", ++Preferences::Instance().time_spent_level}});
}

void AnalyticEvents::Log_intro_getEvent(const std::string& placement) {
  SendPlaced("log_intro_with", placement);
  Log::Info("log_intro_with   ");
}

void AnalyticEvents::Log_Tutorial_Started_getEvent() {
  if (IsFirstTime(kTutorialStarted)) Send("log_tutorial_started");
}

void AnalyticEvents::InterLoadAndShowEvent(double revenue, int count) {
  Log::Info("Vesko fs_count_{}", count);
  Send(fmt::format("inter_count_{}", count), {{"value", revenue}});
}

void AnalyticEvents::Log_Fs_Rv_Event() {
  if (IsFirstTime(kFsRvEvent)) Send("log_fs_rv_event");
}

void AnalyticEvents::CalledAfterSomeTime(const std::string& problem) {
  // An empty text means success; any other is logged and returns before FollowDebugBuild.
  if (!problem.empty())
    return Log::Error("Firebase Could not resolve all Firebase dependencies: {}", problem);
  Log::Info("Firebase Initialized");
  FirebaseEvents::FollowDebugBuild();
}

}  // namespace pelvaro
