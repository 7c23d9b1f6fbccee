/*
 * Launches the game into a scene of service objects and reads back from the journal in the data
 * folder what passed through those services. `services` is loaded once and copied into the app at
 * each launch, whereas `Live` reaches the configuration of the app now running. Emptying the
 * journal makes later counts begin at zero.
 */
#include "support/ServicesTest.h"

#include <filesystem>
#include <fstream>

#include "platform/local/LocalBackend.h"
#include "scenes/services/ServiceObjects.h"

using namespace pelvaro;
using nlohmann::json;

ServicesTest::ServicesTest() : services(ServicesConfig::Load(options.setup.paths.config + "/services.json")) {
  // The hook holds the fixture and not a copy of `services`, so it sees the changes made up to the
  // launch.
  scriptServices = [this](ServicesConfig& config) { config = services; };
}

void ServicesTest::Start() {
  if (IsRunning()) Quit();
  LaunchInto(BuildServiceObjects);
}

void ServicesTest::StartWithAdsLoaded() {
  Start();
  Wait(8);
}

void ServicesTest::CloseAd() {
  if (!WaitUntil([] { return IsShowing("closeAdButton"); }, 4)) throw std::runtime_error("No ad is showing");
  Tap("closeAdButton");
  Frames(2);
}

ServicesConfig& ServicesTest::Live() { return LocalBackend::Current().config; }

std::vector<json> ServicesTest::Events(const std::string& service, const std::string& event) const {
  std::vector<json> found;
  std::ifstream journal(dataFolder.Path() + "/events.jsonl");
  for (std::string text; std::getline(journal, text);) {
    // `parse` and `at` throw, so a malformed line ends the test instead of going uncounted.
    const json line = json::parse(text);
    if (line.at("service") == service && line.at("event") == event) found.push_back(line.at("params"));
  }
  return found;
}

int ServicesTest::Count(const std::string& service, const std::string& event) const {
  return static_cast<int>(Events(service, event).size());
}

void ServicesTest::ForgetEvents() { std::filesystem::resize_file(dataFolder.Path() + "/events.jsonl", 0); }
