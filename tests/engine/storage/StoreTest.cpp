#include "engine/storage/Store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/Stored.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using StoreTest = EngineTest;

constexpr StoredInt Coins{"Coins", -1};

TEST_F(StoreTest, KindsUnderOneNameStayApartAcrossLaunches) {
  const std::string awkward("it's\0 \"日本\"", 14);
  Store::Current().SetInt("a", 7);
  Store::Current().SetFloat("a", 0.1f);
  Store::Current().SetText("a", awkward);
  Store::Current().SetText("empty", "");
  Store::Current().SetInt("gone", 1);
  Relaunch();
  Store::Current().DeleteKey("gone");
  Relaunch();

  const Store& store = Store::Current();
  EXPECT_EQ(store.GetInt("a"), 7);
  EXPECT_EQ(store.GetFloat("a"), 0.1f);
  EXPECT_EQ(StoredText(std::string("a")).Get(), awkward);
  EXPECT_EQ(store.GetText("empty", "default"), "");
  EXPECT_EQ(store.GetInt("empty", 3), 3);
  EXPECT_FALSE(store.HasKey("gone") || store.HasKey("A"));
}

TEST_F(StoreTest, AFlushCommitsTheWholeFrameAndAKillLosesTheRest) {
  Store::Current().Flush();
  Coins.Set(1);
  Frames();
  Coins.Set(2);
  Frames();
  Store::Current().Flush();
  KillAndRelaunch();
  EXPECT_EQ(Coins.Get(), 1);

  Coins.Set(3);
  app->EnterBackground();
  KillAndRelaunch();
  EXPECT_EQ(Coins.Get(), 3);
}

TEST_F(StoreTest, ASecondCopyOnTheSameFolderIsRefused) {
  Store::Current();
  EXPECT_THROW(Store{dataFolder.Path()}, std::runtime_error);
}

TEST_F(StoreTest, ADamagedFileIsKeptAsideAndTheGameStartsFresh) {
  Coins.Set(5);
  Relaunch();
  const std::string sound = ReadFile(dataFolder.Path() + "/store.db");
  const std::string damages[] = {"not a database at all, whatever its name",
                                 sound.substr(0, sound.size() / 2 + 99)};

  int number = 0;
  for (const std::string& damaged : damages) {
    dataFolder.Write("store.db", damaged);
    EXPECT_FALSE(Coins.Exists());
    EXPECT_TRUE(Log::Contains("damaged"));
    EXPECT_EQ(ReadFile(dataFolder.Path() + "/store.db.damaged-" + std::to_string(++number)), damaged);
    Coins.Set(6);
    Relaunch();
    EXPECT_EQ(Coins.Get(), 6);
    Relaunch();
  }
}

TEST_F(StoreTest, AFailedFlushIsReportedAndMadeUpForAtTheNext) {
  Coins.Set(1);
  ASSERT_TRUE(Store::Current().Commit());

  // No file may grow: the disk is as good as full.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Coins.Set(2);
  const bool saved = Store::Current().Commit();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(Log::Contains("could not be saved"));
  EXPECT_EQ(Coins.Get(), 2);
  EXPECT_TRUE(Store::Current().Commit());
  KillAndRelaunch();
  EXPECT_EQ(Coins.Get(), 2);
}

constexpr int kKeysPerFrame = 60;

std::string PaddedText(int frame) { return std::to_string(frame) + std::string(300, '.'); }

/// Writes one byte to `pipe` once its first frame is on disk.
[[noreturn]] void FlushUntilKilled(App& app, int pipe) {
  for (bool isFirst = true;; isFirst = false) {
    const int frame = Coins.Add(1);
    for (int key = 0; key < kKeysPerFrame; ++key) {
      Store::Current().SetText(std::to_string(key), PaddedText(frame));
      Store::Current().Flush();
    }
    app.Frame(1.0 / 60);
    if (isFirst && write(pipe, "!", 1) != 1) _exit(1);
  }
}

TEST_F(StoreTest, AKilledProcessAlwaysLeavesOneWholeFrame) {
  int lastFrame = -1;
  for (int round = 0; round < 100; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) FlushUntilKilled(*app, ends[1]);

    close(ends[1]);
    char mark = 0;
    EXPECT_EQ(read(ends[0], &mark, 1), 1);
    close(ends[0]);
    usleep(round * 137);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const Store store(dataFolder.Path());
    const int frame = store.GetInt(Coins.Key(), -1);
    ASSERT_GT(frame, lastFrame);
    lastFrame = frame;
    for (int key = 0; key < kKeysPerFrame; ++key)
      ASSERT_EQ(store.GetText(std::to_string(key)), PaddedText(frame));
  }
}

}  // namespace
}  // namespace engine
