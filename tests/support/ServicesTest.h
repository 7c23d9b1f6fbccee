#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/sdk/DravenorSdkManagerBase.h"
#include "platform/local/ServicesConfig.h"
#include "support/GameTest.h"

/// The SDK layer, the ads and the analytics as the game holds them, with no game beside them.
class ServicesTest : public GameTest {
 protected:
  using Outcome = pelvaro::CallScript::Outcome;

  ServicesTest();

  /// Quits first when it is running.
  void Start();
  /// Also plays until every ad has had the time to load.
  void StartWithAdsLoaded();
  /// Closes the full-screen ad that is showing or about to, as soon as it allows.
  void CloseAd();

  static pelvaro::DravenorSdkManagerBase& Sdk() { return *pelvaro::DravenorSdkManagerBase::Instance(); }
  /// How the services of the running app behave.
  static pelvaro::ServicesConfig& Live();

  /// The parameters of each such line of events.jsonl.
  std::vector<nlohmann::json> Events(const std::string& service, const std::string& event) const;
  int Count(const std::string& service, const std::string& event) const;
  void ForgetEvents();

  /// How the services behave from the next start on; the shipped behaviour at first.
  pelvaro::ServicesConfig services;
};
