/*
 * Runs the game's loading of tunable values against a real HTTP server in the same process and
 * checks which values end up in place. A case shapes an answer, serves it, starts the game and
 * waits until loading has finished, by success or by failover. Serving has to come before
 * starting, as it writes the server's address into the launch options. The server answers on its
 * own threads, so what they share with the test is atomic.
 */
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "game/analytics/abtest/FirebaseAbTesting.h"
#include "game/core/Preferences.h"
#include "game/core/Tunables.h"
#include "platform/desktop/CurlHttp.h"
#include "support/ServicesTest.h"

using namespace engine;
using namespace pelvaro;
using nlohmann::json;

namespace {

// The site folder mirrors the server, so the same path constant finds the file on disk and names
// it in the request.
json ShippedFile() { return json::parse(ReadFile(Paths::Home() + "/site" + FirebaseAbTesting::kJsonPath)); }

/// The maker's web site is a real server on the loopback interface.
class AbTesting : public ServicesTest {
 protected:
  AbTesting() {
    // Keeps curl from sending loopback requests through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    options.outside.web = std::make_shared<CurlHttp>();
  }

  // The server thread must be joined before the members go: destroying a joinable std::thread ends
  // the process, and the handlers use this object.
  ~AbTesting() override { StopServing(); }

  // May be called again within a test: the previous server is taken down first, along with a game
  // still running on it. The request count carries on across servers.
  void Serve(httplib::Server::Handler handler, std::unique_ptr<httplib::Server> secureServer = nullptr) {
    StopServing();
    const char* scheme = secureServer ? "https" : "http";
    _server = secureServer ? std::move(secureServer) : std::make_unique<httplib::Server>();
    _server->Get(FirebaseAbTesting::kJsonPath, [this, handler](const auto& request, auto& response) {
      ++requests;
      handler(request, response);
    });
    // The system picks a free port, which is known only after binding, so the address is built
    // here and the game has to be started later.
    options.setup.paths.site =
        fmt::format("{}://127.0.0.1:{}", scheme, _server->bind_to_any_port("127.0.0.1"));
    // Listening blocks, so it gets a thread. The loop below holds the test back until the server
    // is running, so that neither a request nor a stop can come too early.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
  }

  static httplib::Server::Handler Sending(std::string body, int status = 200) {
    return [=](const auto&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/json");
    };
  }

  httplib::Server::Handler Silent() {
    // Holds the request open until StopServing sets the flag and notifies. Without that the
    // handler would never return and the join would hang.
    return [this](const auto&, auto&) { stopping.wait(false); };
  }

  /// Answers how many seconds of frames it took for values to be in place.
  double Load() {
    Start();
    // The limit of 11 lies just above the loader's own ten-second timeout, so a silent server
    // still ends in a failover here.
    EXPECT_TRUE(WaitUntil([] { return FirebaseAbTesting::Instance()->IsLoadFinished(); }, 11));
    return Time::Unscaled();
  }

  // The shipped file sets is_show_story to 1 and the failover to 0, which tells the two apart. The
  // reason need only be the beginning of the logged one.
  void ExpectFailover(const std::string& reason) {
    EXPECT_TRUE(Log::Contains("Applying AB failover values. Reason: " + reason)) << reason;
    EXPECT_EQ(Preferences::Instance().offline_max_limit_hours, 2);
    EXPECT_EQ(Preferences::Instance().loader_bricks_amount, 200);
    EXPECT_EQ(Preferences::Instance().is_show_story, 0);
    EXPECT_FALSE(FirebaseAbTesting::IsAbTestSet());
  }

  std::atomic<int> requests = 0;
  std::atomic<bool> stopping = false;

 private:
  // The order matters. The game quits first so that its request ends, then the flag frees handlers
  // that still wait or stream, and then the server stops and its thread is joined. The flag is
  // cleared last, since a handler could otherwise miss it and go on waiting.
  void StopServing() {
    if (!_server) return;
    if (IsRunning()) Quit();
    stopping = true;
    stopping.notify_all();
    _server->stop();
    _thread.join();
    stopping = false;
  }

  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
};

}  // namespace

TEST_F(AbTesting, TheShippedFileCarriesEveryDefaultAndIsFetchedAtEveryLaunch) {
  json file = ShippedFile();
  for (const Tunable& tunable : Tunables()) {
    // Checked both ways: a member missing from the file fails, and so does one present that the
    // table does not place among the defaults.
    EXPECT_EQ(file["defaultValues"].contains(tunable.fileMember), tunable.InDefaultValues()) << tunable.key;
  }
  file["defaultValues"]["gem_Reward"] = 0;
  file["defaultValues"]["rating_frequency"] = 0;
  Serve(Sending(file.dump()));

  Load();
  const auto& values = Preferences::Instance();
  EXPECT_EQ(values.is_show_story, 1);
  EXPECT_EQ(values.useNewOffer, 1);
  EXPECT_EQ(values.gem_Reward, 0);
  EXPECT_EQ(values.rating_frequency, 8) << "this one ignores 0";
  // No decision is stored for this file, so the second launch asks the server again and the count
  // reaches 2.
  EXPECT_FALSE(Store::Current().HasKey("hasAbTest"));
  EXPECT_FALSE(Preferences::Is_Toggle_Ads.Exists());
  Load();
  EXPECT_EQ(requests, 2);
}

TEST_F(AbTesting, ANegativeTimeBetweenAppOpenAdsIsUnusable) {
  json file = ShippedFile();
  file["defaultValues"]["app_open_ad_frequency"] = -30;
  Serve(Sending(file.dump()));
  Load();
  // The negative value is dropped and logged, and reading the setting gives 0. The next launch
  // fetches again and takes the valid 30.
  EXPECT_EQ(Preferences::App_Open_Ad_Frequency.Get(), 0);
  EXPECT_TRUE(Log::Contains("\"app_open_ad_frequency\" is unusable"));

  file["defaultValues"]["app_open_ad_frequency"] = 30;
  Serve(Sending(file.dump()));
  Load();
  EXPECT_EQ(Preferences::App_Open_Ad_Frequency.Get(), 30);
}

// Of 100 players 80 take part. The weights 25 and 75 split them into about 20 and 60, which leaves
// about 20 outside. The seed is the player's number, so every run draws the same way.
TEST_F(AbTesting, PlayersAreDrawnIntoTheCasesByWeightAndOnlyOnce) {
  json file = ShippedFile();
  file["defaultValues"]["abTestUsers"] = 80;
  file["abTests"] = {{"A", {{"id", "few"}, {"panelSize", 25}, {"gem_Reward", 7}, {"is_show_story", 0}}},
                     {"B", {{"id", "many"}, {"panelSize", 75}, {"gem_Reward", 9}}}};
  Serve(Sending(file.dump()));

  constexpr int kPlayers = 100;
  std::map<std::string, int> joined;
  for (int player = 0; player < kPlayers; ++player) {
    // An empty store makes the next launch a new player. Otherwise the first decision would be
    // kept for all of them.
    WithStore([](Store& store) { store.DeleteAll(); });
    options.setup.seed = player;
    Load();
    const std::string id = Store::Current().GetText("UserId");
    ++joined[id];
    // A player left outside has a stored 0, which the default of -1 tells apart from no decision
    // at all.
    EXPECT_EQ(Store::Current().GetInt("hasAbTest", -1), id.empty() ? 0 : 1);
    EXPECT_EQ(Preferences::Instance().gem_Reward, id == "few" ? 7 : id == "many" ? 9 : 5);
    EXPECT_EQ(Preferences::Instance().is_show_story, 1) << "a case's 0 keeps the default";
  }
  EXPECT_NEAR(joined[""], 20, 12);
  EXPECT_NEAR(joined["few"], 20, 12);
  EXPECT_EQ(Count("firebase", "join_panel_A"), joined["few"]);
  EXPECT_EQ(Count("firebase", "join_panel_B"), joined["many"]);

  // One more launch of the last player must not reach the server, as the decision is already
  // stored.
  Load();
  EXPECT_EQ(requests, kPlayers);
}

// The case has neither id nor weight, so nobody gets its 7 gems and the default of 5 stays. The
// player still counts as decided, which is what stops later fetches.
TEST_F(AbTesting, CasesWithNoWeightAreNeverJoinedButEndTheFetching) {
  json file = ShippedFile();
  file["defaultValues"]["abTestUsers"] = 100;
  file["abTests"]["A"] = {{"gem_Reward", 7}};
  Serve(Sending(file.dump()));
  Load();
  EXPECT_EQ(Preferences::Instance().gem_Reward, 5);
  EXPECT_EQ(Store::Current().GetInt("hasAbTest"), 1);
  EXPECT_TRUE(FirebaseAbTesting::IsAbTestSet());
}

TEST_F(AbTesting, AnAnswerThatCannotBeUsedTakesTheFailover) {
  // Streams blocks of 65,536 blanks without end. It stops when the client hangs up or the server
  // is being stopped.
  const auto endless = [this](const auto&, httplib::Response& response) {
    response.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
      const std::string blanks(1 << 16, ' ');
      return sink.write(blanks.data(), blanks.size()) && !stopping;
    });
  };
  constexpr int kDepth = 200000;
  // The 404 carries a good body, so the status alone must reject it. The nested arrays are valid
  // JSON and fail only for the missing member. In the case with "five", one bad member discards
  // the whole file: its valid is_show_story of 1 must not survive into the failover.
  const std::pair<httplib::Server::Handler, const char*> kCases[] = {
      {Sending(ShippedFile().dump(), 404), "HTTP 404"},
      {Sending("<html>\xff"), "[json.exception.parse_error"},
      {Sending(R"({"abTests": {}})"), "The file has no"},
      {Sending(std::string(kDepth, '[') + std::string(kDepth, ']')), "The file has no"},
      {Sending(R"({"defaultValues": {"is_show_story": 1, "gem_Reward": "five"}})"), "\"gem_Reward\""},
      {Sending(R"({"defaultValues": {"gem_Reward": 1e30}})"), "\"gem_Reward\""},
      {endless, "The response is too large"},
  };
  for (const auto& [handler, reason] : kCases) {
    Serve(handler);
    Load();
    ExpectFailover(reason);
  }
}

TEST_F(AbTesting, AServerThatNeverAnswersIsGivenUpAfterTenSecondsOfFrames) {
  Serve(Silent());
  EXPECT_NEAR(Load(), 10, 0.1);
  // One request means that the loader did not try again within the ten seconds.
  EXPECT_EQ(requests, 1);
  ExpectFailover("Request timeout");
}

TEST_F(AbTesting, AFileThatArrivesAfterTheFailoverIsIgnored) {
  Start();
  Frames();
  // Forces the failover while the fetch is still under way. Had the late file been applied,
  // is_show_story would be 1 in the check below.
  FirebaseAbTesting::Instance()->ApplyFailOverValuesAndContinue("LoadingScene timeout");
  Wait(1);
  ExpectFailover("LoadingScene timeout");
}

TEST_F(AbTesting, AServerWithAnUntrustedCertificateIsRefused) {
  const TempFolder folder;
  const std::string key = folder.Path() + "/key.pem";
  const std::string certificate = folder.Path() + "/certificate.pem";
  // The certificate is self-signed, so no authority vouches for it. With -nodes the key has no
  // passphrase, and the server can load it unattended.
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 "
      "-keyout '{}' -out '{}' 2>/dev/null",
      key, certificate);
  ASSERT_EQ(std::system(command.c_str()), 0);
  Serve(Sending(ShippedFile().dump()),
        std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
  Load();
  ExpectFailover("SSL peer certificate");
  // The handshake fails before any HTTP is sent, so the handler is never reached.
  EXPECT_EQ(requests, 0);
}
