/*
 * Sets up the troubles a store file can meet: spoilt bytes, a table made by hand, a process
 * without rights and a limit on file size. Each damage is a plain function from bytes to bytes,
 * which `Spoil` applies to a whole file. The last two helpers change the process itself, one in a
 * forked child that ends with its work, the other until its action returns.
 */
#include "support/StoreFiles.h"

#include <grp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/scene/Paths.h"
#include "engine/storage/StoreFile.h"
#include "playtest/TempFolder.h"

namespace {

constexpr std::size_t kPageSize = 4096;

}  // namespace

const std::vector<FileDamage>& FileDamages() {
  // CutShort turns 8192 bytes into 4195, so that the file ends inside a page and not between two.
  static const std::vector<FileDamage> damages{
      {"CutShort", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2 + 99); }},
      // A burst at the head of a page in the middle, where the tree keeps its structure.
      {"BytesFlipped",
       [](std::string bytes) {
         // Dividing first rounds down to the start of a page: of 20480 bytes the half is 10240, so
         // bytes 8192 to 8255 are inverted.
         const std::size_t start = bytes.size() / 2 / kPageSize * kPageSize;
         for (std::size_t at = start; at < std::min(bytes.size(), start + 64); ++at) bytes[at] ^= '\xFF';
         return bytes;
       }},
      {"HeaderOverwritten", [](std::string bytes) { return bytes.replace(0, 100, 100, 'X'); }},
      {"Emptied", [](const std::string&) { return std::string(); }},
  };
  return damages;
}

std::string Spoil(const std::string& path, const FileDamage& damage) {
  const std::string spoilt = damage.spoil(engine::ReadFile(path));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << spoilt;
  return spoilt;
}

engine::StoreValues ValuesIn(const std::string& path) {
  const TempFolder folder;
  // Reading a copy keeps the original untouched. A log beside the original is not copied, so
  // commits still waiting in it are missing from the answer.
  std::filesystem::copy_file(path, folder.Path() + "/store.db");
  return engine::StoreFile(folder.Path()).Read();
}

void MakeDatabase(const std::string& path, const std::string& sql) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(path.c_str(), &database);
  const int made =
      opened == SQLITE_OK ? sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) : opened;
  // The message must be copied before the close, which frees the handle that owns it.
  const std::string message = sqlite3_errmsg(database);
  sqlite3_close(database);
  if (made != SQLITE_OK) throw std::runtime_error(path + ": " + message);
}

std::string AsUnprivilegedUser(const std::function<std::string()>& work) {
  constexpr uid_t kNobody = 65534;
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no child");
  if (child == 0) {
    close(ends[0]);
    // The groups are given up before the user, because after `setuid` the process has no right
    // left to change them.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(2);
    const std::string answer = work();
    const bool isSent = write(ends[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    _exit(isSent ? 0 : 1);
  }
  // While the parent holds a writing end, `read` never reports the end and the loop below would
  // hang. Reading comes before `waitpid`, since a child whose answer overfills the pipe waits for
  // a reader.
  close(ends[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the child failed");
  return answer;
}

void WithFilesLimitedTo(long bytes, const std::function<void()>& action) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit limited{static_cast<rlim_t>(bytes), usual.rlim_max};
  // Writing past the limit raises this signal, which by default ends the process. Ignored, it lets
  // the write fail with an error.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limited);
  action();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);
}
