/*
 * Sends ad, level and custom events to ByteBrew, and mirrors paid ads and level completions to
 * GameAnalytics. ByteBrew events pass through one helper that checks the service and its readiness
 * before each send, and nothing is queued for later. GameAnalytics has its own gate, which also
 * looks at the settings, so either service can be absent without holding back the other. A level
 * completion additionally looks up an Adjust token through the analytics hub.
 */
#include "game/analytics/ByteBrewEvents.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Stored.h"
#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKSettings.h"
#include "game/sdk/TryService.h"
#include "platform/services/Adjust.h"

namespace pelvaro {

using namespace engine;

namespace {

// Gives false when the service is missing, when it is not ready or when the guarded call reports
// failure. The null test has to come first, as the readiness check uses the pointer.
bool Send(const std::function<void(ByteBrew&)>& send) {
  const auto* byteBrew = FindService<ByteBrew>();
  return byteBrew && byteBrew->IsReady() && TryService<ByteBrew>("ByteBrew event failed: ", send);
}

void SendProgression(ByteBrewProgression status, int level, const std::string& environment) {
  Send([&](ByteBrew& byteBrew) { byteBrew.ProgressionEvent(status, environment, std::to_string(level)); });
}

// ByteBrew gets two events for one impression: the ad event that carries the revenue, and a custom
// event without parameters whose name is the prefix followed by the type's name.
void SendPaidAd(ByteBrewAdTypes type, const char* provider, const char* eventPrefix, const std::string& place,
                double revenue) {
  Send([&](ByteBrew& byteBrew) {
    byteBrew.AdEvent(type, provider, place, revenue);
    byteBrew.CustomEvent(fmt::format("{}{}", eventPrefix, NameOf(type)), {});
  });
  // Stands outside the ByteBrew helper, so GameAnalytics hears of the ad even when ByteBrew was
  // not ready.
  ByteBrewEvents::TrackGameAnalyticsAdRevenue(provider, place, type);
}

}  // namespace

void TrackAd(const GaAdEvent& event) {
  TryService<GameAnalytics>("GameAnalytics ad event failed: ",
                            [&](GameAnalytics& analytics) { analytics.AdEvent(event); });
}

bool ByteBrewEvents::IsGameAnalyticsTrackingReady() {
  const auto* analytics = FindService<GameAnalytics>();
  return SDKSettings::Instance().GameAnalyticsEnabled() && analytics && analytics->IsReady();
}

void ByteBrewEvents::OnAdRevenuePaidMax(const AdInfo& impression, ByteBrewAdTypes type) {
  SendPaidAd(type, "ApplovinMax", "Max_", impression.placement, impression.revenue);
}

// The ad unit fills the place that the placement has for the mediation service.
void ByteBrewEvents::OnAdRevenuePaidAdmob(ByteBrewAdTypes type, const std::string& unit, double revenue) {
  SendPaidAd(type, "Google AdMob", "Admob_", unit, revenue);
}

void ByteBrewEvents::TrackGameAnalyticsAdRevenue(const std::string& network, const std::string& placement,
                                                 ByteBrewAdTypes type) {
  if (!IsGameAnalyticsTrackingReady()) return;
  TrackAd({GaAdAction::RewardReceived, GetGameAnalyticsAdType(type), network, placement});
}

GaAdType ByteBrewEvents::GetGameAnalyticsAdType(ByteBrewAdTypes type) {
  switch (type) {
    case ByteBrewAdTypes::Interstitial: return GaAdType::Interstitial;
    case ByteBrewAdTypes::Reward: return GaAdType::RewardedVideo;
    case ByteBrewAdTypes::Banner: return GaAdType::Banner;
  }
  // Reached only by a value outside the three named types, such as one cast from a number.
  return GaAdType::Undefined;
}

void ByteBrewEvents::LevelStartEvent(int level, const std::string& environment) {
  SendProgression(ByteBrewProgression::Started, level, environment);
}

void ByteBrewEvents::LevelFailEvent(int level, const std::string& environment) {
  SendProgression(ByteBrewProgression::Failed, level, environment);
}

// For level 3 the key is "Building Complete 3", and the token map must hold exactly that text. A
// missing token costs only the Adjust event and a warning; the other two services are still
// served. The lookup creates the hub if there is none yet.
void ByteBrewEvents::LevelCompleteEvent(int level, const std::string& environment) {
  const std::string key = fmt::format("Building Complete {}", level);
  if (const auto token = UniversalAnalyticsManager::TryGetAdjustEventToken(key)) {
    TryService<Adjust>("Adjust event failed: ", [&](Adjust& adjust) { adjust.TrackEvent(*token, {}); });
  } else {
    SDKLogs::ShowWarning("No Adjust token found for key: {}", key);
  }
  // GameAnalytics gets the fixed name "Building" here; the environment goes to ByteBrew alone.
  if (IsGameAnalyticsTrackingReady()) {
    TryService<GameAnalytics>("GameAnalytics progression failed: ", [&](GameAnalytics& analytics) {
      analytics.ProgressionEvent(GaProgression::Complete, "Building", std::to_string(level));
      SDKLogs::ShowMessage("GameAnalytics progression tracked: {}", key);
    });
  }
  SendProgression(ByteBrewProgression::Completed, level, environment);
}

bool ByteBrewEvents::SendByteBrewCustomEvent(const std::string& name, const std::string& placement) {
  return SendByteBrewDictionaryEvent(name,
                                     placement.empty() ? EventParams{} : EventParams{{"value", placement}});
}

bool ByteBrewEvents::SendByteBrewDictionaryEvent(const std::string& name, const EventParams& params) {
  return Send([&](ByteBrew& byteBrew) { byteBrew.CustomEvent(name, params); });
}

// The placement only selects the stored flag, while the event itself names the current scene.
void ByteBrewEvents::Log_scene_join_Event(const std::string& placement) {
  const StoredInt handled{"log_scene_join_getEvent" + placement, 0};
  if (handled.Get() != 0) return;
  SendByteBrewDictionaryEvent("log_scene_join", {{"scene_name", "Level_" + Scenes::CurrentName()}});
  handled.Set(1);
}

}  // namespace pelvaro
