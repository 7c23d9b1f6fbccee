/*
 * Plays the review flow against the local backend: Prepare takes its outcome from the answer named
 * review.prepare and reports success as an empty string, while Launch opens a test dialog whose
 * stars are journalled.
 */
#include "platform/local/ads/LocalAppReview.h"

#include "platform/local/LocalBackend.h"
#include "platform/local/screens/TestDialogs.h"

namespace pelvaro {

void LocalAppReview::Prepare(std::function<void(const std::string&)> done) {
  LocalBackend::Current().Record("review", "prepare");
  LocalBackend::Current().Answer("review.prepare",
                                 [done](bool succeeded) { done(succeeded ? "" : "ErrorRequestingFlow"); });
}

void LocalAppReview::Launch() {
  LocalBackend::Current().Record("review", "launch");
  ShowTestReviewDialog([](int stars) {
    LocalBackend::Current().Record("review", "closed", {{"stars", stars}});
  });
}

}  // namespace pelvaro
