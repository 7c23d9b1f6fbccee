/*
 * Locates the program's folders and reads whole files.
 */
#include "engine/scene/Paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/scene/Slot.h"

namespace engine {
namespace {

// Climbs from the executable's folder to the nearest one that contains `assets`, and falls back to
// the working directory. The root folder itself is not tested.
std::string FindHome() {
  auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (; folder != folder.root_path(); folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder / "assets")) return folder;
  }
  return std::filesystem::current_path();
}

}  // namespace

const Paths& Paths::Current() { return Slot<Paths>(); }

std::string Paths::Home() {
  // The search runs once, so later changes of working directory have no effect.
  static const std::string home = FindHome();
  return home;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + path);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace engine
