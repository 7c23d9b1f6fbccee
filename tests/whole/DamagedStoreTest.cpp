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

/// A store or a copy that is a sound database is used only if it reads and takes a save as the store's own
/// table does; otherwise it is kept aside as damage, and the saves go on.
TEST_F(DamagedStore, AFileWhoseTableTakesNoSaveCountsAsDamaged) {
  const struct {
    const char* story;
    const char* table;
    const char* row;
    bool isSound;
  } tables[] = {
      {"other columns", "key TEXT PRIMARY KEY, value", "'Mark', 5", false},
      {"a column more that must be filled",
       "key TEXT PRIMARY KEY, whole INTEGER, real REAL, text TEXT, extra NOT NULL",
       "'Mark', 5, NULL, NULL, 0", false},
      {"a kind that must be filled", "key TEXT PRIMARY KEY, whole INTEGER NOT NULL, real REAL, text TEXT",
       "'Mark', 5, NULL, NULL", false},
      {"a column more", "key TEXT PRIMARY KEY, whole INTEGER, real REAL, text TEXT, note",
       "'Mark', 5, NULL, NULL, 'left by hand'", true},
      {"a column more with a default",
       "key TEXT PRIMARY KEY, whole INTEGER, real REAL, text TEXT, extra NOT NULL DEFAULT 0",
       "'Mark', 5, NULL, NULL, 0", true},
  };
  EnterGame();
  MakeProgress(321);
  Quit();
  for (const bool isCopy : {false, true}) {
    for (const auto& test : tables) {
      SCOPED_TRACE(fmt::format("{} in the {}", test.story, isCopy ? "copy" : "store"));
      const TempFolder folder;
      std::filesystem::copy(dataFolder.Path(), folder.Path());
      options.setup.paths.data = folder.Path();
      const std::string store = folder.Path() + "/store.db";
      const std::string made = isCopy ? store + ".backup" : store;
      if (isCopy) Spoil(store, DamageNamed("HeaderOverwritten"));
      for (const char* log : {"", "-wal", "-shm"}) std::filesystem::remove(made + log);
      MakeDatabase(made, fmt::format("CREATE TABLE entries ({}); INSERT INTO entries VALUES ({})", test.table,
                                     test.row));

      // Each launch finds the store as the last one left it, and goes on.
      for (int launch = 0; launch < 2; ++launch) {
        ASSERT_NO_THROW(Launch());
        Wait(1);
        Store::Current().SetInt("Saved", launch);
        Quit();
      }
      EXPECT_EQ(std::filesystem::exists(made + ".damaged-1"), !test.isSound);
      EXPECT_FALSE(std::filesystem::exists(store + ".damaged-2"));
      StoreValues saved = ValuesIn(store);
      EXPECT_EQ(saved["Saved"].whole, 1);
      EXPECT_EQ(saved["Mark"].whole, test.isSound ? std::optional(5) : std::nullopt);
      // A damaged store gives way to the copy of the progress.
      if (!isCopy && !test.isSound) {
        EXPECT_EQ(saved[std::string(DataManager::TotalDiamonds.Key())].whole, 321);
      }
    }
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
