/*
 * Checks that saved values outlive launches, kills, full disks and damaged files. A test sets
 * values through `Store::Current()` or `Coins`, ends the launch with `Relaunch` (a quit, which
 * saves) or `KillAndRelaunch` (which does not), and reads them again. A folder admits one open
 * store at a time, so a test that opens a `Store` of its own on it must not have
 * `Store::Current()` in use. The tests of sudden death fork a child and kill it at varied moments.
 */
#include "engine/storage/Store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/StoreFile.h"
#include "engine/storage/Stored.h"
#include "playtest/TempFolder.h"
#include "support/EngineTest.h"
#include "support/StoreFiles.h"

namespace engine {
namespace {

using StoreTest = EngineTest;

constexpr StoredInt Coins{"Coins", -1};

TEST_F(StoreTest, KindsUnderOneNameStayApartAcrossLaunches) {
  // The length is given because the zero byte would otherwise end the text.
  const std::string awkward("it's\0 \"日本\"", 14);
  Store::Current().SetInt("a", 7);
  Store::Current().SetFloat("a", 0.1f);
  Store::Current().SetText("a", awkward);
  Store::Current().SetText("empty", "");
  // Saved by one launch and deleted by the next, so the deletion itself has to reach the file.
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

// `Flush` writes nothing at once: the end of the frame commits all that was set in it, even the 1
// that came after the flush. The 2 is lost, since no frame ends after the second flush. Going to
// the background saves without one.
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

TEST(StoreFileTest, AFolderThatCannotBeReadOrMadeStopsTheGameWithItsNameButAMissingFileIsANewGame) {
  const TempFolder home;
  // Others may pass through the parent but not list it, so that the rights of the data folder
  // alone decide.
  std::filesystem::permissions(home.Path(),
                               std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
  const std::string folder = home.Path() + "/data";
  const auto opening = [](const std::string& folder) {
    return AsUnprivilegedUser([&] {
      try {
        return fmt::format("{} values", StoreFile(folder).Read().size());
      } catch (const StoreError& error) {
        return std::string(error.what());
      }
    });
  };
  {
    Store store(folder);
    store.SetInt("Coins", 5);
    ASSERT_TRUE(store.Commit());
  }
  // A folder that refuses to be read must not pass for one without a saved game, or the player
  // would start from nothing. With the read right but not the execute right, names can be listed
  // but no file opened.
  const struct {
    const char* story;
    std::filesystem::perms rights;
    bool isRead;
  } cases[] = {
      {"open to all", std::filesystem::perms::all, true},
      {"closed", std::filesystem::perms::none, false},
      {"listed but not entered", std::filesystem::perms::owner_all | std::filesystem::perms::others_read,
       false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.story);
    // What the store left in the folder is open to all, as only the folder is to keep them out.
    for (const auto& file : std::filesystem::directory_iterator(folder))
      std::filesystem::permissions(file.path(), std::filesystem::perms::all);
    std::filesystem::permissions(folder, test.rights);
    const std::string answer = opening(folder);
    if (test.isRead) {
      EXPECT_EQ(answer, "1 values");
    } else {
      EXPECT_THAT(answer, testing::HasSubstr("The data folder " + folder + " cannot be read"));
    }
  }
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  EXPECT_EQ(opening(folder), "0 values");

  // A folder that is not there is made, where its parent lets it be.
  std::filesystem::permissions(folder, std::filesystem::perms::all & ~std::filesystem::perms::others_write);
  EXPECT_THAT(opening(folder + "/new"),
              testing::HasSubstr("The data folder " + folder + "/new cannot be created: Permission denied"));
  EXPECT_THAT(opening(folder + "/new/deeper"),
              testing::HasSubstr("The data folder " + folder + "/new/deeper cannot be created"));
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  EXPECT_EQ(opening(folder + "/new/deeper"), "0 values");
}

TEST_F(StoreTest, ADamagedFileWithNoCopyIsKeptAsideAndTheGameStartsFresh) {
  Coins.Set(5);
  Relaunch();
  const std::string sound = ReadFile(dataFolder.Path() + "/store.db");
  const std::string damages[] = {"not a database at all, whatever its name",
                                 sound.substr(0, sound.size() / 2 + 99)};

  int number = 0;
  for (const std::string& damaged : damages) {
    // The relaunch left a copy behind, and this case is about having none.
    std::filesystem::remove(dataFolder.Path() + "/store.db.backup");
    dataFolder.Write("store.db", damaged);
    EXPECT_FALSE(Coins.Exists());
    EXPECT_TRUE(Log::Contains("a new game begins"));
    EXPECT_EQ(ReadFile(dataFolder.Path() + "/store.db.damaged-" + std::to_string(++number)), damaged);
    Coins.Set(6);
    Relaunch();
    EXPECT_EQ(Coins.Get(), 6);
    // Closes the store again, so that the next damage is done to a file that is not in use.
    Relaunch();
  }
}

TEST_F(StoreTest, AFailedFlushIsReportedAndMadeUpForAtTheNext) {
  Coins.Set(1);
  ASSERT_TRUE(Store::Current().Commit());

  Coins.Set(2);
  bool saved = true;
  // No file can be written, so the commit fails, but the value stays in memory for the next one.
  WithFilesLimitedTo(0, [&] { saved = Store::Current().Commit(); });

  EXPECT_FALSE(saved);
  EXPECT_TRUE(Log::Contains("could not be saved"));
  EXPECT_EQ(Coins.Get(), 2);
  EXPECT_TRUE(Store::Current().Commit());
  // A kill, since a quit would save the value by itself and hide a second commit that did nothing.
  KillAndRelaunch();
  EXPECT_EQ(Coins.Get(), 2);
}

// The first quit copies 1. After 30 seconds the copy is left alone, after 61 it takes 3, and the 4
// that follows at once has to wait for the quit.
TEST_F(StoreTest, TheCopyFollowsTheFileAtMostOnceAMinuteAndAtTheQuit) {
  const std::string copy = dataFolder.Path() + "/store.db.backup";
  const auto copied = [&] { return ValuesIn(copy).at(std::string(Coins.Key())).whole; };
  Coins.Set(1);
  Relaunch();
  ASSERT_EQ(Coins.Get(), 1);
  EXPECT_EQ(copied(), 1);

  Wait(30);
  Coins.Set(2);
  ASSERT_TRUE(Store::Current().Commit());
  EXPECT_EQ(copied(), 1);
  Wait(31);
  Coins.Set(3);
  ASSERT_TRUE(Store::Current().Commit());
  EXPECT_EQ(copied(), 3);
  Coins.Set(4);
  ASSERT_TRUE(Store::Current().Commit());
  EXPECT_EQ(copied(), 3);
  Relaunch();
  EXPECT_EQ(copied(), 4);
}

/// Neither a full disk nor a name that cannot be written stops a commit, and the last copy stays as it was.
TEST_F(StoreTest, ACopyThatCannotBeTakenLeavesTheLastOneAndTheGamePlaysOn) {
  const std::string copy = dataFolder.Path() + "/store.db.backup";
  const struct {
    const char* name;
    std::function<void(const std::function<void()>&)> around;
  } failures[] = {
      {"DiskFull", [](const auto& commit) { WithFilesLimitedTo(64 * 1024, commit); }},
      {"Unwritable",
       [&](const auto& commit) {
         // What stands under the copy's working name cannot be removed or written.
         const std::string blocked = copy + ".new";
         // The folder inside matters: an empty one could simply be removed.
         std::filesystem::create_directories(blocked + "/inside");
         commit();
         std::filesystem::remove_all(blocked);
       }},
  };
  // Makes the copy far larger than the 64 KiB allowed above, while a commit that changes one
  // number still fits.
  Store::Current().SetText("padding", std::string(200 * 1024, '.'));
  for (int round = 1; const auto& failure : failures) {
    SCOPED_TRACE(failure.name);
    Coins.Set(round);
    Relaunch();
    ASSERT_EQ(Coins.Get(), round);
    const std::string before = ReadFile(copy);

    // More than a minute, so that the commit tries to take a copy.
    Wait(61);
    Coins.Set(100 + round);
    bool saved = false;
    failure.around([&] { saved = Store::Current().Commit(); });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(Log::Contains("No copy of the saved game could be kept"));
    EXPECT_TRUE(ReadFile(copy) == before) << "the last copy has changed";
    EXPECT_FALSE(std::filesystem::exists(copy + ".new"));
    Relaunch();
    EXPECT_EQ(Coins.Get(), 100 + round);
    EXPECT_EQ(ValuesIn(copy).at(std::string(Coins.Key())).whole, 100 + round);
    ++round;
  }
}

constexpr int kKeysPerFrame = 60;

// The number shows which frame wrote a text. With 60 keys a frame comes to over 18,000 bytes,
// which gives a kill something to cut in two.
std::string PaddedText(int frame) { return std::to_string(frame) + std::string(300, '.'); }

/// Writes one byte to `pipe` once its first frame is on disk.
[[noreturn]] void FlushUntilKilled(App& app, int pipe) {
  for (bool isFirst = true;; isFirst = false) {
    const int frame = Coins.Add(1);
    for (int key = 0; key < kKeysPerFrame; ++key) {
      Store::Current().SetText(std::to_string(key), PaddedText(frame));
      // Flushing after each key must still give a single commit at the end of the frame, never a
      // part of it.
      Store::Current().Flush();
    }
    app.Frame(1.0 / 60);
    if (isFirst && write(pipe, "!", 1) != 1) _exit(1);
  }
}

/// Runs `work` in a child process and kills it with no warning `microseconds` after its first frame.
void KillWhileItRuns(App& app, void (*work)(App&, int), int microseconds) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // `work` must not return, or the child would go on running the tests as a second process.
  if (child == 0) work(app, ends[1]);

  // With this end closed in the parent too, the read below gives 0 instead of hanging if the child
  // dies early.
  close(ends[1]);
  char mark = 0;
  EXPECT_EQ(read(ends[0], &mark, 1), 1);
  close(ends[0]);
  usleep(microseconds);
  kill(child, SIGKILL);
  // Waits until the child is gone, and with it its hold on the folder.
  waitpid(child, nullptr, 0);
}

// The kills come from 0 to 13,563 microseconds (99 * 137) after the first frame. That frame is on
// disk by then, so each round must get further than the last, and all 60 texts must bear the
// number in `Coins`.
TEST_F(StoreTest, AKilledProcessAlwaysLeavesOneWholeFrame) {
  int lastFrame = -1;
  for (int round = 0; round < 100; ++round) {
    ASSERT_NO_FATAL_FAILURE(KillWhileItRuns(*app, FlushUntilKilled, round * 137));

    // Closed at the end of the round, as the next child could not open the folder otherwise.
    const Store store(dataFolder.Path());
    const int frame = store.GetInt(Coins.Key(), -1);
    ASSERT_GT(frame, lastFrame);
    lastFrame = frame;
    for (int key = 0; key < kKeysPerFrame; ++key)
      ASSERT_EQ(store.GetText(std::to_string(key)), PaddedText(frame));
  }
}

TEST(StoreFileTest, AFileThatWentBadSinceItOpenedIsNotCopiedOverTheLastCopy) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/store.db", copy = path + ".backup";
  {
    // More than SQLite keeps in memory, so that a copy reads much of it from the disk again.
    Store store(folder.Path());
    for (int key = 0; key < 64; ++key)
      store.SetText(std::to_string(key), std::string(64 * 1024, 'a' + key % 26));
    ASSERT_TRUE(store.Commit());
  }
  StoreFile file(folder.Path());
  ASSERT_EQ(file.Read().size(), 64u);
  const std::string before = ReadFile(copy);

  std::string bytes = ReadFile(path);
  // Damages every eighth page but spares page 0, which holds SQLite's file header.
  for (std::size_t page = 1; page < bytes.size() / 4096; page += 8) bytes[page * 4096 + 2] ^= '\xFF';
  // `in` keeps the file from being emptied first, so the bytes change in place while `file` has it
  // open.
  std::ofstream(path, std::ios::binary | std::ios::in) << bytes;
  EXPECT_FALSE(file.KeepCopy());
  EXPECT_TRUE(ReadFile(copy) == before) << "the last copy has changed";
}

/// Takes a copy at every frame, and writes one byte to `pipe` once the first has been taken.
[[noreturn]] void CopyUntilKilled(App& app, int pipe) {
  for (bool isFirst = true;; isFirst = false) {
    Coins.Add(1);
    Store::Current().Flush();
    // Each frame lasts longer than a minute, so that each commit is due a copy.
    app.Frame(61);
    if (isFirst && write(pipe, "!", 1) != 1) _exit(1);
  }
}

int CoinsIn(const std::string& file) { return ValuesIn(file)[std::string(Coins.Key())].whole.value_or(-1); }

TEST_F(StoreTest, AKillWhileCopyingLeavesTheLastCopyWhole) {
  const std::string copy = dataFolder.Path() + "/store.db.backup";
  // Enough to make the copy take most of each frame.
  {
    Store padded(dataFolder.Path());
    padded.SetText("padding", std::string(300 * 1024, '.'));
    ASSERT_TRUE(padded.Commit());
  }
  int lastCopied = 0;
  int leftUnfinished = 0;
  for (int round = 0; round < 40; ++round) {
    ASSERT_NO_FATAL_FAILURE(KillWhileItRuns(*app, CopyUntilKilled, round * 211));

    // Counted before the store opens, since opening it clears the unfinished copy away.
    leftUnfinished += std::filesystem::exists(copy + ".new");
    const int copied = CoinsIn(copy);
    ASSERT_GE(copied, lastCopied);
    lastCopied = copied;
    const Store store(dataFolder.Path());
    ASSERT_GE(store.GetInt(Coins.Key()), copied);
    EXPECT_FALSE(std::filesystem::exists(copy + ".new"));
  }
  // Unless at least one kill fell in the middle of a copy, the rounds have shown nothing.
  EXPECT_GT(leftUnfinished, 0);
}

}  // namespace
}  // namespace engine
