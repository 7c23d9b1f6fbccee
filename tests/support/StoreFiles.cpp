#include "support/StoreFiles.h"

#include <sys/resource.h>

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
  static const std::vector<FileDamage> damages{
      {"CutShort", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2 + 99); }},
      // A burst at the head of a page in the middle, where the tree keeps its structure.
      {"BytesFlipped",
       [](std::string bytes) {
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
  std::filesystem::copy_file(path, folder.Path() + "/store.db");
  return engine::StoreFile(folder.Path()).Read();
}

void WithFilesLimitedTo(long bytes, const std::function<void()>& action) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit limited{static_cast<rlim_t>(bytes), usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limited);
  action();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);
}
