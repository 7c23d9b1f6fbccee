#pragma once

#include "engine/scene/Component.h"
#include "platform/services/Firebase.h"

namespace pelvaro {

/// Fetches and activates Firebase's remote configuration, once and with no retry.
class RemoteConfig : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RemoteConfig";

  void Init();
  bool RemoteConfigReady() const { return _ready; }

 private:
  void FetchComplete(FetchStatus status);

  bool _ready = false;
};

}  // namespace pelvaro
