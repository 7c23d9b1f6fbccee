#pragma once

#include <CLI/CLI.hpp>

#include "engine/scene/Paths.h"

namespace pelvaro {

/// The options that the game and the playtest share.
inline void AddPathOptions(CLI::App& command, engine::Paths& paths) {
  command.add_option("--data", paths.data, "The folder that keeps the player's progress")->type_name("DIR");
  command.add_option("--config", paths.config, "The folder of settings")->check(CLI::ExistingDirectory);
  command.add_option("--site", paths.site, "The base address of the maker's web site")->type_name("ADDRESS");
}

}  // namespace pelvaro
