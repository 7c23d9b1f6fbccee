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
/// A write is all or nothing, even if the process is killed in the middle of it.
class StoreFile {
 public:
  /// Throws StoreError when another copy of the program holds the folder.
  explicit StoreFile(const std::string& folder);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// A damaged file is moved aside and reads as empty. Throws StoreError when a sound file is out of reach,
  /// since playing on would overwrite it later.
  StoreValues Read();

  /// Brings the keys named up to date; one that `values` lacks is deleted. Throws StoreError.
  void Write(const StoreValues& values, const std::set<std::string>& keys);

  const std::string& Path() const { return _path; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  void Connect();
  void PrepareForWriting();
  StoreValues ReadRows();
  void WriteRows(const StoreValues& values, const std::set<std::string>& keys);
  std::string MoveAside();

  std::string _path;
  int _folderLock = -1;
  std::unique_ptr<sqlite3, Closer> _database;
  bool _isPreparedForWriting = false;
};

}  // namespace engine
