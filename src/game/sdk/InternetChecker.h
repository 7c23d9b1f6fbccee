#pragma once

#include "engine/scene/Object.h"
#include "game/sdk/CallBack.h"

namespace pelvaro {

/// The no-internet gate. Once it has closed, only a retry with a network in reach opens it; while it is
/// closed during play, scaled time stands still.
class InternetChecker : public engine::Component {
 public:
  static constexpr const char* kResourceName = "SDK~Internet Checker";

  static bool NetworkAvailable();
  static bool InternetAvailable();

  /// Runs `callback` as soon as the gate is open, and watches the connection from then on.
  void Init(CallBack callback);
  void StartChecking();
  void OnRetry();

  engine::Ref<engine::Object> noInternetPanel;

 private:
  engine::Routine AwaitGate(CallBack callback);
  engine::Routine Watch();
};

}  // namespace pelvaro
