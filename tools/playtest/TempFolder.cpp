/*
 * Ties a uniquely named folder in the system's temporary directory to an object's lifetime.
 */
#include "playtest/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "pelvaro-XXXXXX") {
  // Replaces the X's in place, so the path holds the real name from here on.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TempFolder::~TempFolder() {
  // Taking the error code keeps a failed removal from throwing in the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
  const std::filesystem::path path = _path + "/" + name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
  return path;
}
