#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/StoreValues.h"

struct sqlite3;

namespace engine {

/// The store's file cannot be used. The message is fit to show to the player.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The store on disk: one SQLite file in a folder that it keeps to itself for as long as it lives.
/// A write is all or nothing, even if the process is killed in the middle of it. Beside the file lies a
/// copy of it as it last stood sound, which takes its place should the file be damaged.
class StoreFile {
 public:
  /// Makes the folder if it is not there. Throws StoreError when another copy of the program holds the
  /// folder, or it cannot be made or read.
  explicit StoreFile(const std::string& folder);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// A damaged file is moved aside and the copy put in its place; with no sound copy it reads as empty, and a
  /// damaged copy is moved aside too. A file that reads cleanly is copied. Throws StoreError when a sound
  /// file or copy, or the folder, is out of reach, since playing on would overwrite it later.
  StoreValues Read();

  /// Brings the keys named up to date; one that `values` lacks is deleted. Throws StoreError.
  void Write(const StoreValues& values, const std::set<std::string>& keys);

  /// Copies the file as the last commit left it, unless the result fails a check; the earlier copy stays
  /// until a whole new one replaces it. A failure is logged, and answers false.
  bool KeepCopy();

  const std::string& Path() const { return _path; }
  const std::string& CopyPath() const { return _copyPath; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;

  StoreValues Open();
  StoreValues Recover(const std::string& damage);
  void Connect();
  void PrepareForWriting();
  static StoreValues ReadRows(sqlite3* database);
  void WriteRows(const StoreValues& values, const std::set<std::string>& keys);
  /// Writes the keys named, outside any transaction of its own.
  static void PutRows(sqlite3* database, const StoreValues& values, const std::set<std::string>& keys);
  /// Throws SqlError, as damage, when the table turns away what a save writes: a column more that must be
  /// filled, a check, a trigger, or a view in its place. The trial is rolled back.
  static void CheckTakesWrites(sqlite3* database);
  /// Answers the name that the file at `path` and its logs now bear.
  static std::string MoveAside(const std::string& path);
  /// Throws SqlError unless the file at `path` is whole, reads as a store and takes a save, as opening it
  /// finds.
  static void CheckSound(const std::string& path);
  /// Makes `written` the file at `target`, durably, in one step.
  void PutInPlace(const std::string& written, const std::string& target) const;

  std::string _path;
  std::string _copyPath;
  int _folderLock = -1;
  Connection _database;
  bool _isPreparedForWriting = false;
};

}  // namespace engine
