#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

class VeskoAdsManager;

/// The ad-break warning, the remove-ads offer that it opens and the no-video notice, wired to the policy.
void BuildAdBreakScreens(VeskoAdsManager& policy);

// Templates.
void BuildInternetChecker(engine::Object& root);
void BuildPrivacyDialog(engine::Object& root);

}  // namespace pelvaro
