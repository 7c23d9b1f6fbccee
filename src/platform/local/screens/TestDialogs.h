#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelvaro {

// Each of these covers the game until it is closed, and answers in the frame after that.

void ShowTestConsentForm(std::function<void(bool allowed)> answered);
/// Answers 0 when the player gives no rating.
void ShowTestReviewDialog(std::function<void(int stars)> answered);

struct AdUnitStatus {
  std::string unit;
  bool ready = false;
};
void ShowTestUnitList(const char* titleKey, const std::string& country,
                      const std::vector<AdUnitStatus>& units, std::function<void()> closed);

}  // namespace pelvaro
