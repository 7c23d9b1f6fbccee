#include <filesystem>
#include <fstream>

#include "game/core/DataManager.h"
#include "playtest/TempFolder.h"
#include "support/Playing.h"
#include "support/StoreFiles.h"

namespace pelvaro {
namespace {

using namespace engine;

/// A player's progress, and what becomes of it when the store's file is spoilt between two launches.
class DamagedStore : public Playing {
 protected:
  std::string FileNamed(const std::string& name) const { return dataFolder.Path() + "/" + name; }
  std::string StorePath() const { return FileNamed("store.db"); }
  std::string CopyPath() const { return FileNamed("store.db.backup"); }

  void MakeProgress(int gems) {
    SetGems(gems);
    Economy().SaveData();
    Frames(2);
  }

  /// The gems that a store file holds.
  static int GemsIn(const std::string& path) {
    return ValuesIn(path)[std::string(DataManager::TotalDiamonds.Key())].whole.value_or(-1);
  }

  /// Leaves the files as a killed process does, with the latest commits still in the log.
  void KillLeavingTheLog() {
    const std::string log = StorePath() + "-wal";
    const std::string file = ReadFile(StorePath()), logged = ReadFile(log);
    ASSERT_FALSE(logged.empty());
    Kill();
    std::ofstream(StorePath(), std::ios::binary | std::ios::trunc) << file;
    std::ofstream(log, std::ios::binary | std::ios::trunc) << logged;
  }

  static const FileDamage& DamageNamed(const std::string& name) {
    return *std::ranges::find(FileDamages(), name, &FileDamage::name);
  }
};

class DamagedStoreFile : public DamagedStore, public testing::WithParamInterface<FileDamage> {};

TEST_P(DamagedStoreFile, GivesWayToTheCopyTakenAtTheQuit) {
  EnterGame();
  MakeProgress(321);
  Quit();
  const std::string spoilt = Spoil(StorePath(), GetParam());

  ASSERT_NO_THROW(EnterGame()) << "a new game began";
  EXPECT_EQ(Gems(), 321);
  EXPECT_TRUE(Log::Contains("the last copy has taken its place"));
  EXPECT_EQ(ReadFile(FileNamed("store.db.damaged-1")), spoilt);
  Relaunch();
  EXPECT_EQ(Gems(), 321);
}

INSTANTIATE_TEST_SUITE_P(Kind, DamagedStoreFile, testing::ValuesIn(FileDamages()),
                         [](const auto& info) { return info.param.name; });

TEST_F(DamagedStore, LosesNoMoreThanTheMinuteSinceTheLastCopy) {
  // Pages that play leaves alone stay in the file alone, where the log cannot stand in for them.
  Preset("Padding", std::string(64 * 1024, '.'));
  EnterGame();
  MakeProgress(222);
  Wait(61);
  // The first commit after a minute takes a copy; the next does not.
  Store::Current().SetInt("Nudge", 1);
  Store::Current().Flush();
  Frames(2);
  MakeProgress(333);
  ASSERT_NO_FATAL_FAILURE(KillLeavingTheLog());
  Spoil(StorePath(), DamageNamed("CutShort"));

  // The later commits in the log go with the damaged file, and are not laid over the copy.
  ASSERT_NO_THROW(EnterGame());
  EXPECT_EQ(Gems(), 222);
  EXPECT_TRUE(std::filesystem::exists(FileNamed("store.db.damaged-1")));
}

TEST_F(DamagedStore, ADamagedCopyIsReplacedAndTheSoundFileKept) {
  EnterGame();
  MakeProgress(321);
  Quit();
  Spoil(CopyPath(), DamageNamed("HeaderOverwritten"));

  ASSERT_NO_THROW(EnterGame());
  EXPECT_EQ(Gems(), 321);
  EXPECT_FALSE(std::filesystem::exists(FileNamed("store.db.damaged-1")));
  EXPECT_EQ(GemsIn(CopyPath()), 321);
}

TEST_F(DamagedStore, WithTheCopyDamagedTooANewGameBeginsAndBothAreKept) {
  EnterGame();
  MakeProgress(321);
  Quit();
  const std::string file = Spoil(StorePath(), DamageNamed("HeaderOverwritten"));
  const std::string copy = Spoil(CopyPath(), DamageNamed("CutShort"));

  Launch();
  EXPECT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "IntroScene"; }));
  EXPECT_TRUE(Log::Contains("and so is its copy"));
  // The new game's first copy takes the copy's name.
  Quit();
  EXPECT_EQ(ReadFile(FileNamed("store.db.damaged-1")), file);
  EXPECT_EQ(ReadFile(FileNamed("store.db.backup.damaged-1")), copy);
  EXPECT_NE(ReadFile(CopyPath()), copy);
}

/// A copy that is a sound database is put in place only if it reads as the store does when it opens.
TEST_F(DamagedStore, ACopyWhoseTableHasOtherColumnsCountsAsDamaged) {
  const struct {
    const char* story;
    const char* table;
    bool isRestored;
  } copies[] = {
      {"other columns", "CREATE TABLE entries (key TEXT PRIMARY KEY, value)", false},
      {"a column more",
       "CREATE TABLE entries (key TEXT PRIMARY KEY, whole INTEGER, real REAL, text TEXT, note)", true},
  };
  EnterGame();
  MakeProgress(321);
  Quit();
  Spoil(StorePath(), DamageNamed("HeaderOverwritten"));
  for (const auto& test : copies) {
    SCOPED_TRACE(test.story);
    const TempFolder folder;
    std::filesystem::copy(dataFolder.Path(), folder.Path());
    options.setup.paths.data = folder.Path();
    const std::string copy = folder.Path() + "/store.db.backup";
    std::filesystem::remove(copy);
    MakeDatabase(copy, fmt::format("{}; INSERT INTO entries (key) VALUES ('TotalDiamonds')", test.table));

    // Each launch finds the store as the last one left it, and goes on.
    for (int launch = 0; launch < 2; ++launch) {
      ASSERT_NO_THROW(Launch());
      ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "IntroScene"; }));
      Store::Current().SetInt("Saved", launch);
      Quit();
    }
    EXPECT_EQ(std::filesystem::exists(copy + ".damaged-1"), !test.isRestored);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/store.db.damaged-2"));
    EXPECT_EQ(ValuesIn(folder.Path() + "/store.db")["Saved"].whole, 1);
  }
}

TEST_F(DamagedStore, AKillWhileTheCopyTakesTheDamagedFilesPlaceLosesNothing) {
  EnterGame();
  MakeProgress(321);
  Quit();
  // The damaged file has been moved aside, and the copy is not yet in its place; its log is left over.
  std::filesystem::rename(StorePath(), FileNamed("store.db.damaged-1"));
  dataFolder.Write("store.db-wal", "left over");

  ASSERT_NO_THROW(EnterGame()) << "a new game began";
  EXPECT_EQ(Gems(), 321);
  EXPECT_TRUE(Log::Contains("the last copy has taken its place"));
}

TEST_F(DamagedStore, ACopyLeftHalfWrittenByAKillHindersNothing) {
  EnterGame();
  MakeProgress(321);
  Quit();
  const std::string copy = ReadFile(CopyPath());
  dataFolder.Write("store.db.backup.new", copy.substr(0, copy.size() / 2));

  ASSERT_NO_THROW(EnterGame());
  EXPECT_EQ(Gems(), 321);
  MakeProgress(456);
  Quit();
  EXPECT_FALSE(std::filesystem::exists(CopyPath() + ".new"));
  Spoil(StorePath(), DamageNamed("HeaderOverwritten"));
  ASSERT_NO_THROW(EnterGame());
  EXPECT_EQ(Gems(), 456);
}

}  // namespace
}  // namespace pelvaro
