#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "store.db";
constexpr int kBusyWaitMilliseconds = 50;

enum Column { kKey, kWhole, kReal, kText };

struct SqlError : StoreError {
  SqlError(int code, const std::string& message) : StoreError(message), code(code) {}

  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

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

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

StoreFile::StoreFile(const std::string& folder) : _path(std::filesystem::absolute(folder) / kFileName) {
  std::error_code ignored;  // A folder that cannot be made is reported by the first write.
  std::filesystem::create_directories(folder, ignored);

  _folderLock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_folderLock >= 0 && ::flock(_folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(_folderLock);
    throw StoreError(fmt::format("Another copy of the game is already running on {}.", folder));
  }
}

StoreFile::~StoreFile() {
  _database.reset();
  if (_folderLock >= 0) ::close(_folderLock);
}

StoreValues StoreFile::Read() {
  std::error_code ignored;
  if (!std::filesystem::exists(_path, ignored)) return {};
  try {
    Connect();
    return ReadRows();
  } catch (const SqlError& error) {
    _database.reset();
    if (!error.MeansDamage()) {
      throw StoreError(fmt::format("The saved game {} cannot be read: {}.", _path, error.what()));
    }
    Log::Error("The saved game is damaged ({}). It has been kept as {}, and a new game begins.", error.what(),
               MoveAside());
    return {};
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

StoreValues StoreFile::ReadRows() {
  CheckIntegrity(_database.get());
  const bool hasTables = Statement(_database.get(), "SELECT 1 FROM sqlite_schema").NextRow();
  if (!hasTables) return {};

  StoreValues values;
  Statement rows(_database.get(), "SELECT key, whole, real, text FROM entries");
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
  Statement replace(_database.get(), "REPLACE INTO entries VALUES (?, ?, ?, ?)");
  Statement remove(_database.get(), "DELETE FROM entries WHERE key = ?");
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
  Execute(_database.get(), "COMMIT");
}

std::string StoreFile::MoveAside() {
  std::string target;
  int number = 1;
  do {
    target = fmt::format("{}.damaged-{}", _path, number++);
  } while (std::filesystem::exists(target));

  for (const char* suffix : {"-wal", "-shm", ""}) {
    std::error_code error;
    if (std::filesystem::exists(_path + suffix))
      std::filesystem::rename(_path + suffix, target + suffix, error);
    if (error) {
      throw StoreError(
          fmt::format("The saved game {} is damaged and cannot be moved: {}.", _path, error.message()));
    }
  }
  return target;
}

}  // namespace engine
