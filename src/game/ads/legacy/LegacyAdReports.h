#pragma once

#include "platform/services/AdNetwork.h"

/// What the legacy ad layer tells the analytics services. None of it fails its caller.
namespace pelvaro::legacy_reports {

void MaxRevenuePaid(const AdInfo& impression);
void OnAdRevenuePaidEventAdmob(const AdInfo& impression);
void Log_Ecpm_Events(const std::string& name);

// Each raises its count in the tunables and sends the milestone that it has reached.
void CountInterstitial();
void CountRewarded();

}  // namespace pelvaro::legacy_reports
