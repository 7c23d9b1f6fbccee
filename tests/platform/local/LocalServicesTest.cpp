/*
 * Starts the game on settings written into temporary folders and checks how the local services
 * take them: refused at launch with the path in the message, missing altogether, or edited while
 * the game runs. The last test fills the event journal beyond its limit and looks at the files it
 * leaves in the data folder.
 */
#include <filesystem>

#include "engine/scene/Paths.h"
#include "platform/local/EventJournal.h"
#include "support/ServicesTest.h"

using namespace engine;
using namespace pelvaro;
using namespace testing;

using LocalServices = ServicesTest;

TEST_F(LocalServices, ASettingsFileThatCannotBeUnderstoodIsNamedInTheError) {
  const std::pair<const char*, const char*> kCases[] = {
      {"services.json", "{ not json"},
      {"services.json", R"({"calls": {"max.lod": {"delay": 1}}})"},
      {"services.json", R"({"calls": {"max.load": {"outcome": "perhaps"}}})"},
      {"SDKSettings.json", R"({"bannerPosition": "Sideways"})"},
      {"SDKSettings.json", R"({"gameIds": {"BannerAdID": 7}})"},
      {"build.json", "[]"},
      {"prices.json", R"({"vipsubscriptionpack": {"text": "$5.99", "amount": 5.99, "period": "fortnight"}})"},
  };
  // Each case gets a folder of its own, so the file under test is the only one there and the error
  // can name no other.
  for (const auto& [name, content] : kCases) {
    const TempFolder config;
    const std::string path = config.Write(name, content);
    options.setup.paths.config = config.Path();
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(path))) << content;
  }
}

TEST_F(LocalServices, WithNoSettingsAtAllTheGameStartsAndAsksForNoAd) {
  const TempFolder config;
  options.setup.paths.config = config.Path();
  StartWithAdsLoaded();
  EXPECT_FALSE(Sdk().IsRewardedVideoAvailable());
  EXPECT_EQ(Count("max", "load") + Count("admob", "load") + Count("adjust", "start"), 0);
  EXPECT_EQ(Count("bytebrew", "Game Install"), 1);
  EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() + "/install.marker"));
}

TEST_F(LocalServices, FollowEditsOfTheirFileAndOutliveABrokenOne) {
  const TempFolder config;
  options.setup.paths.config = config.Path();
  Start();
  const auto edit = [&](const char* content, int minute) {
    const std::string path = config.Write("services.json", content);
    // Write times a minute apart make each edit show as a change, even when two fall into the same
    // tick of the file clock. The wait then leaves time for the file to be noticed.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type(std::chrono::minutes(minute)));
    Wait(1.1);
  };
  edit(R"({"device": {"online": false}})", 1);
  EXPECT_FALSE(Live().online);
  edit("{ half written", 2);
  // Still offline from the edit before: a file that cannot be parsed changes nothing.
  EXPECT_FALSE(Live().online);
  edit("{}", 3);
  EXPECT_TRUE(Live().online);
}

TEST_F(LocalServices, TheJournalRotatesAndKeepsItsNewestLines) {
  LaunchInto([](Object&) {});
  EventJournal journal;
  const std::string filler(4000, 'x');
  for (std::uintmax_t written = 0; written < 3 * EventJournal::kMaxBytes; written += filler.size()) {
    journal.Write("test", "filler", {{"text", filler}});
  }
  // The byte 0xff is not valid UTF-8, and the line must reach the journal all the same.
  journal.Write("test", "last", {{"broken", "\xff"}});

  const std::string path = dataFolder.Path() + "/events.jsonl";
  EXPECT_LE(std::filesystem::file_size(path), EventJournal::kMaxBytes);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), EventJournal::kMaxBytes);
  EXPECT_EQ(Count("test", "last"), 1);
}
