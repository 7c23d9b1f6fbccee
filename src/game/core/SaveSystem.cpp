/*
 * Keeps named files in the data folder, with PathOf checking each name before the disk is touched.
 */
#include "game/core/SaveSystem.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/scene/Paths.h"

namespace pelvaro {
namespace {

std::string PathOf(const std::string& fileName) {
  const std::string& folder = engine::Paths::Current().data;
  // A slash is refused so that a name cannot lead to another folder.
  if (folder.empty() || fileName.find('/') != std::string::npos) {
    throw std::invalid_argument("Not a file of the data folder: " + fileName);
  }
  return folder + "/" + fileName;
}

}  // namespace

void SaveSystem::DeleteData(const std::string& fileName) { std::filesystem::remove(PathOf(fileName)); }

bool SaveSystem::HasData(const std::string& fileName) {
  return std::filesystem::is_regular_file(PathOf(fileName));
}

void SaveSystem::WriteBytes(const std::string& fileName, const std::string& bytes) {
  const std::string path = PathOf(fileName);
  // Writing goes to a draft that then replaces the file, so a failed write leaves the old data
  // whole.
  const std::string draft = path + ".new";
  // The flush brings write errors out before the test, and the temporary stream is closed before
  // the rename.
  if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
    throw std::runtime_error("Cannot write " + path);
  std::filesystem::rename(draft, path);
}

std::string SaveSystem::ReadBytes(const std::string& fileName) {
  // A missing file reads as empty, the same as a file with no content.
  return HasData(fileName) ? engine::ReadFile(PathOf(fileName)) : "";
}

}  // namespace pelvaro
