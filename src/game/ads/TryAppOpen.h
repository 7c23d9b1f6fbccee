#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/Stored.h"

namespace pelvaro {

/// Asks for the app-open ad of a launch, once in a run and never on the first launch.
class TryAppOpen : public engine::Component {
 public:
  /// Only its presence counts.
  static constexpr engine::StoredInt HasLaunchedBefore{"HasLaunchedBefore", 0};

 private:
  void OnStart() override;
};

}  // namespace pelvaro
