/*
 * Answers the tracker's questions from the game's services: thresholds and country lists come from
 * AdTuning, the country from MAX, and events go to Firebase or Adjust. AutoRegister installs an
 * instance, which must happen before the tracker does any work. Exceptions from the Firebase send
 * and the MAX lookup are caught here and become false or an empty string, which the callers take
 * as not sent and not known.
 */
#include "game/analytics/ziruva/ZiruvaProjectHost.h"

#include "game/analytics/UniversalAnalyticsManager.h"
#include "game/analytics/tuning/AdTuning.h"
#include "game/analytics/ziruva/Ziruva.h"
#include "game/sdk/DravenorSdkManagerBase.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKSettings.h"
#include "platform/services/Adjust.h"
#include "platform/services/Firebase.h"
#include "platform/services/MaxAds.h"

namespace pelvaro {

using namespace engine;

void ZiruvaProjectHost::AutoRegister() { Ziruva::Init(std::make_shared<ZiruvaProjectHost>()); }

void ZiruvaProjectHost::LogInfo(const std::string& text) { SDKLogs::ShowMessage("{}", text); }

void ZiruvaProjectHost::LogWarning(const std::string& text) { SDKLogs::ShowWarning("{}", text); }

bool ZiruvaProjectHost::IsAnalyticsReady() {
  const auto& manager = DravenorSdkManagerBase::Instance();
  // Having no manager counts as not ready, which makes a window keep its amounts.
  return manager && manager->IsAnalyticsReady();
}

float ZiruvaProjectHost::RevenueThreshold(int tier) { return AdTuning::ZiruvaAdRevenueThreshold(tier); }

int ZiruvaProjectHost::CountThreshold() { return AdTuning::Ziruva_Ad_Count_Threshold(); }

bool ZiruvaProjectHost::SendRevenueEvent(const std::string& name, double usd) {
  try {
    Service<Firebase>().LogEvent(name, {{"value", usd}, {"currency", "USD"}});
    return true;
  } catch (const std::exception& error) {
    SDKLogs::ShowWarning("[Ziruva] Firebase event failed: {}", error.what());
    // False keeps the window open, so the same revenue goes out with a later attempt.
    return false;
  }
}

void ZiruvaProjectHost::SendCountEvent(const std::string& name) {
  // With Adjust off the event is dropped without a warning, whereas a missing token is reported.
  if (!SDKSettings::Instance().AdjustEnabled() || !UniversalAnalyticsManager::Instance()) return;
  const auto token = UniversalAnalyticsManager::TryGetAdjustEventToken(name);
  if (!token)
    return SDKLogs::ShowWarning("[Ziruva] No Adjust token for '{}' -- add it to AdjustEventTracker.", name);
  Service<Adjust>().TrackEvent(*token, {});
  SDKLogs::ShowMessage("[Ziruva] Adjust tracked: {}", name);
}

std::string ZiruvaProjectHost::GetCountryCode() {
  try {
    const auto& max = Service<MaxAds>();
    // Before MAX is initialised the answer is empty, so ZiruvaCountryTier asks again at its next
    // lookup.
    return max.IsInitialized() ? max.CountryCode() : "";
  } catch (const std::exception& error) {
    SDKLogs::ShowWarning("[Ziruva] MAX country lookup failed: {}", error.what());
    return "";
  }
}

const CountrySet* ZiruvaProjectHost::GetTierCountries(int tier) {
  return AdTuning::ZiruvaTierCountries(tier);
}

}  // namespace pelvaro
