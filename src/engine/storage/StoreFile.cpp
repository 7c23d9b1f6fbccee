#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/scene/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "store.db";
constexpr const char* kCopySuffix = ".backup";
/// A file is written under its name with this added, and renamed once it is whole and on disk, so that a
/// kill never leaves half of one in place.
constexpr const char* kUnfinishedSuffix = ".new";
constexpr int kBusyWaitMilliseconds = 50;

enum Column { kKey, kWhole, kReal, kText };

struct SqlError : StoreError {
  SqlError(int code, const std::string& message) : StoreError(message), code(code) {}

  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  /// The file's own tables, not the disk, turn the write away.
  bool IsRefusal() const {
    return code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH || code == SQLITE_ERROR;
  }

  int code;
};

void Check(sqlite3* database, int result) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    throw SqlError(result, sqlite3_errmsg(database));
  }
}

void Execute(sqlite3* database, const char* sql) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _database(database) {
    Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
  }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool NextRow() {
    const int result = sqlite3_step(_statement);
    Check(_database, result);
    return result == SQLITE_ROW;
  }

  /// Runs the statement and leaves every parameter null for the next run.
  void Run() {
    NextRow();
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }

  void Bind(Column column, int value) { Check(_database, sqlite3_bind_int(_statement, column + 1, value)); }
  void Bind(Column column, float value) {
    Check(_database, sqlite3_bind_double(_statement, column + 1, value));
  }
  void Bind(Column column, const std::string& value) {
    const int length = static_cast<int>(value.size());
    Check(_database, sqlite3_bind_text(_statement, column + 1, value.data(), length, SQLITE_STATIC));
  }

  bool Has(int column) const { return sqlite3_column_type(_statement, column) != SQLITE_NULL; }
  int Int(int column) const { return sqlite3_column_int(_statement, column); }
  float Float(int column) const { return static_cast<float>(sqlite3_column_double(_statement, column)); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
  }

 private:
  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

void CheckIntegrity(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check(1)");
  if (check.NextRow() && check.Text(0) != "ok") throw SqlError(SQLITE_CORRUPT, check.Text(0));
}

/// Every store that has been written holds the table; an empty file or a bare header has lost it.
void CheckHasEntries(sqlite3* database) {
  if (!Statement(database, "SELECT 1 FROM sqlite_schema WHERE name = 'entries'").NextRow()) {
    throw SqlError(SQLITE_NOTADB, "it holds no saved values");
  }
}

/// Makes `to` what `from` holds. The copy reads through the log, so it holds all that has been committed.
void CopyAll(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) throw SqlError(sqlite3_errcode(to), sqlite3_errmsg(to));
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) throw SqlError(stepped, sqlite3_errstr(stepped));
  Check(to, finished);
}

/// Under this address SQLite reads a file as it lies, taking no lock and making no log beside it.
std::string ReadOnlyAddress(const std::string& path) {
  std::string address = "file:";
  for (const char character : path) {
    if (character == '%' || character == '?' || character == '#') {
      address += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    } else {
      address += character;
    }
  }
  return address + "?mode=ro&immutable=1";
}

/// Also what SQLite may have left beside it.
void RemoveWithLogs(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ignored);
}

/// Whether a file stands at `path`. Throws StoreError when the folder cannot be looked into, which would
/// otherwise pass for a new game that can never be saved.
bool IsThere(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error && error != std::errc::no_such_file_or_directory) {
    throw StoreError(fmt::format("The data folder {} cannot be read: {}.",
                                 std::filesystem::path(path).parent_path().string(), error.message()));
  }
  return std::filesystem::exists(status);
}

void SyncToDisk(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool isSynced = file >= 0 && ::fsync(file) == 0;
  const int error = errno;
  if (file >= 0) ::close(file);
  if (!isSynced)
    throw StoreError(fmt::format("{} cannot be written to disk: {}", path, std::strerror(error)));
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

StoreFile::StoreFile(const std::string& folder)
    : _path(std::filesystem::absolute(folder) / kFileName), _copyPath(_path + kCopySuffix) {
  // A folder that is not there and cannot be made would pass for a new game that is never saved.
  std::error_code notMade;
  std::filesystem::create_directories(folder, notMade);
  std::error_code unseen;
  if (notMade && !std::filesystem::exists(folder, unseen) && !unseen) {
    throw StoreError(fmt::format("The data folder {} cannot be created: {}.", folder, notMade.message()));
  }

  _folderLock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_folderLock < 0) {
    throw StoreError(fmt::format("The data folder {} cannot be read: {}.", folder, std::strerror(errno)));
  }
  if (::flock(_folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(_folderLock);
    throw StoreError(fmt::format("Another copy of the game is already running on {}.", folder));
  }
}

StoreFile::~StoreFile() {
  _database.reset();
  ::close(_folderLock);
}

StoreValues StoreFile::Read() {
  if (!IsThere(_path)) {
    // A kill while a copy was taking the place of a damaged file leaves no file but the copy, which a new
    // game would soon overwrite.
    if (!IsThere(_copyPath)) return {};
    return Recover("it is missing");
  }
  StoreValues values;
  try {
    values = Open();
  } catch (const SqlError& error) {
    _database.reset();
    if (!error.MeansDamage()) {
      throw StoreError(fmt::format("The saved game {} cannot be read: {}.", _path, error.what()));
    }
    return Recover(error.what());
  }
  KeepCopy();
  return values;
}

StoreValues StoreFile::Recover(const std::string& damage) {
  const bool isThere = IsThere(_path);
  const std::string movedTo = MoveAside(_path);
  const std::string kept = isThere ? fmt::format("It has been kept as {}", movedTo) : "Nothing of it is left";
  if (!IsThere(_copyPath)) {
    Log::Error("The saved game is damaged ({}). {}, and a new game begins.", damage, kept);
    return {};
  }
  try {
    CheckSound(_copyPath);
  } catch (const SqlError& error) {
    if (!error.MeansDamage()) {
      throw StoreError(
          fmt::format("The copy of the saved game {} cannot be read: {}.", _copyPath, error.what()));
    }
    // The new game's first copy would take its name.
    const std::string copyMovedTo = MoveAside(_copyPath);
    Log::Error(
        "The saved game is damaged ({}), and so is its copy ({}). {}; the copy has been kept as {}, "
        "and a new game begins.",
        damage, error.what(), kept, copyMovedTo);
    return {};
  }

  const std::string unfinished = _path + kUnfinishedSuffix;
  try {
    RemoveWithLogs(unfinished);
    std::filesystem::copy_file(_copyPath, unfinished);
    PutInPlace(unfinished, _path);
  } catch (const std::exception& error) {
    RemoveWithLogs(unfinished);
    throw StoreError(fmt::format("The saved game {} is damaged, and its copy cannot take its place: {}.",
                                 _path, error.what()));
  }
  Log::Warning("The saved game was damaged ({}). {}, and the last copy has taken its place.", damage, kept);
  try {
    return Open();
  } catch (const SqlError& error) {
    _database.reset();
    throw StoreError(fmt::format("The saved game {} cannot be read: {}.", _path, error.what()));
  }
}

bool StoreFile::KeepCopy() {
  const std::string unfinished = _copyPath + kUnfinishedSuffix;
  try {
    if (!_database) throw StoreError("the saved game is not open");
    // What a kill left of an earlier attempt goes first.
    RemoveWithLogs(unfinished);
    {
      sqlite3* raw = nullptr;
      const int opened =
          sqlite3_open_v2(unfinished.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      const Connection copy(raw);
      Check(raw, opened);
      // Nothing relies on the file before it is whole, and it is synced once, at the end.
      Execute(raw, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
      CopyAll(_database.get(), raw);
    }
    // A store that has gone bad since it was opened must not replace a good copy.
    CheckSound(unfinished);
    PutInPlace(unfinished, _copyPath);
    RemoveWithLogs(unfinished);
    return true;
  } catch (const StoreError& error) {
    RemoveWithLogs(unfinished);
    Log::Warning("No copy of the saved game could be kept ({}). The last one stays.", error.what());
    return false;
  }
}

void StoreFile::Write(const StoreValues& values, const std::set<std::string>& keys) {
  try {
    if (!_database) Connect();
    if (!_isPreparedForWriting) PrepareForWriting();
    WriteRows(values, keys);
  } catch (const SqlError&) {
    // Closing rolls the transaction back, and lets the next attempt see a disk that has become writable.
    _database.reset();
    throw;
  }
}

void StoreFile::Connect() {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(_path.c_str(), &database);
  _database.reset(database);
  _isPreparedForWriting = false;
  Check(database, result);
  sqlite3_busy_timeout(database, kBusyWaitMilliseconds);

  // With its log left in place, the file can still be read in a folder that has turned read-only.
  int keepLog = 1;
  sqlite3_file_control(database, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
  Execute(database, "PRAGMA journal_size_limit = 0");
}

void StoreFile::PrepareForWriting() {
  // A commit is an append to the log, with no wait for the disk: cheap enough for any frame.
  Execute(_database.get(),
          "PRAGMA journal_mode = WAL;"
          "PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, whole INTEGER, real REAL, text TEXT)"
          " WITHOUT ROWID");
  _isPreparedForWriting = true;
}

StoreValues StoreFile::Open() {
  Connect();
  StoreValues values = ReadRows(_database.get());
  CheckTakesWrites(_database.get());
  return values;
}

StoreValues StoreFile::ReadRows(sqlite3* database) {
  CheckIntegrity(database);
  CheckHasEntries(database);

  StoreValues values;
  Statement rows(database, "SELECT key, whole, real, text FROM entries");
  while (rows.NextRow()) {
    StoreEntry& entry = values[rows.Text(kKey)];
    if (rows.Has(kWhole)) entry.whole = rows.Int(kWhole);
    if (rows.Has(kReal)) entry.real = rows.Float(kReal);
    if (rows.Has(kText)) entry.text = rows.Text(kText);
  }
  return values;
}

void StoreFile::WriteRows(const StoreValues& values, const std::set<std::string>& keys) {
  Execute(_database.get(), "BEGIN IMMEDIATE");
  PutRows(_database.get(), values, keys);
  Execute(_database.get(), "COMMIT");
}

void StoreFile::PutRows(sqlite3* database, const StoreValues& values, const std::set<std::string>& keys) {
  // Named, so that a table with a column more that may be left empty still takes the values.
  Statement replace(database, "REPLACE INTO entries (key, whole, real, text) VALUES (?, ?, ?, ?)");
  Statement remove(database, "DELETE FROM entries WHERE key = ?");
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    if (found == values.end()) {
      remove.Bind(kKey, key);
      remove.Run();
      continue;
    }
    const StoreEntry& entry = found->second;
    replace.Bind(kKey, key);
    if (entry.whole) replace.Bind(kWhole, *entry.whole);
    if (entry.real) replace.Bind(kReal, *entry.real);
    if (entry.text) replace.Bind(kText, *entry.text);
    replace.Run();
  }
}

void StoreFile::CheckTakesWrites(sqlite3* database) {
  // One value of each kind alone, as a save writes them, and one deleted.
  const StoreValues trial{
      {"trial whole", {.whole = 1}}, {"trial real", {.real = 1}}, {"trial text", {.text = ""}}};
  const std::set<std::string> keys{"trial whole", "trial real", "trial text", "trial gone"};
  if (sqlite3_exec(database, "SAVEPOINT trial", nullptr, nullptr, nullptr) != SQLITE_OK) return;
  std::optional<SqlError> refusal;
  try {
    PutRows(database, trial, keys);
  } catch (const SqlError& error) {
    refusal = error;
  }
  sqlite3_exec(database, "ROLLBACK TO trial; RELEASE trial", nullptr, nullptr, nullptr);
  // A file that cannot be written at the moment, or a full disk, is the saves' to report, and may pass.
  if (refusal && refusal->IsRefusal()) {
    throw SqlError(SQLITE_NOTADB, fmt::format("its table refuses what the game saves: {}", refusal->what()));
  }
}

std::string StoreFile::MoveAside(const std::string& path) {
  std::string target;
  int number = 1;
  do {
    target = fmt::format("{}.damaged-{}", path, number++);
  } while (IsThere(target));

  for (const char* suffix : {"-wal", "-shm", ""}) {
    std::error_code error;
    if (IsThere(path + suffix)) std::filesystem::rename(path + suffix, target + suffix, error);
    if (error) {
      throw StoreError(
          fmt::format("The saved game {} is damaged and cannot be moved: {}.", path, error.message()));
    }
  }
  return target;
}

void StoreFile::CheckSound(const std::string& path) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(ReadOnlyAddress(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const Connection file(raw);
  Check(raw, opened);
  ReadRows(raw);

  // The trial write is made on a copy in memory, as the file is only read.
  sqlite3* memory = nullptr;
  const int made = sqlite3_open(":memory:", &memory);
  const Connection trial(memory);
  Check(memory, made);
  CopyAll(raw, memory);
  CheckTakesWrites(memory);
}

void StoreFile::PutInPlace(const std::string& written, const std::string& target) const {
  SyncToDisk(written);
  std::error_code error;
  std::filesystem::rename(written, target, error);
  if (error) throw StoreError(fmt::format("{} cannot be replaced: {}", target, error.message()));
  // The new name lasts only once the folder is on disk too.
  ::fsync(_folderLock);
}

}  // namespace engine
