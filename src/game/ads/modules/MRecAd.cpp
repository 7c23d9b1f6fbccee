/*
 * Takes the medium rectangle's position straight from SDKSettings and writes its log lines. AdView
 * calls LogEvent after it has tracked the event.
 */
#include "game/ads/modules/MRecAd.h"

#include "game/ads/modules/AdText.h"
#include "game/sdk/SDKLogs.h"
#include "game/sdk/SDKSettings.h"

namespace pelvaro {

AdPosition MRecAd::GetMrecPosition() { return SDKSettings::Instance().mrecPosition; }

void MRecAd::LogEvent(const AdEvent& event) const {
  using enum AdEvent::Type;
  switch (event.type) {
    case Loaded: return SDKLogs::ShowMessage("SDK~MREC Ad Loaded : {}", Describe(event.ad));
    // Load failures go out at error level here, unlike the banner's.
    case LoadFailed: return SDKLogs::ShowError("SDK~MREC Ad Load Failed : {}", event.error);
    case Clicked: return SDKLogs::ShowMessage("SDK~MREC Ad Clicked : {}", Describe(event.ad));
    case Paid: return SDKLogs::ShowMessage("SDK~MREC Ad RevenuePaid : {}", event.ad.unit);
    default: return;
  }
}

}  // namespace pelvaro
