/*
 * Prepares the platform's review flow and launches it from the callback, but only when the error
 * text handed back is empty.
 */
#include "game/sdk/StoreReview.h"

#include "game/sdk/SDKLogs.h"
#include "game/sdk/TryService.h"
#include "platform/services/AppReview.h"

namespace pelvaro {

void StoreReview::RequestReview() {
  TryService<AppReview>("The review request failed: ", [](AppReview& review) {
    review.Prepare([&review](const std::string& error) {
      if (!error.empty()) return SDKLogs::ShowError("{}", error);
      review.Launch();
    });
  });
}

}  // namespace pelvaro
