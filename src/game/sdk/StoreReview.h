#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// Opens the app store's rating dialog. A failure is only logged.
class StoreReview : public engine::Component {
 public:
  void RequestReview();
  void RateUs() { RequestReview(); }
};

}  // namespace pelvaro
