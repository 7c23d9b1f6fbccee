#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/App.h"
#include "platform/local/LocalServices.h"

namespace pelvaro {

struct LaunchOptions {
  engine::AppSetup setup;
  /// The usual first scene when empty.
  std::string scene;
  OutsideWorld outside;
  /// Runs when all is in place and before the first scene is built.
  std::function<void()> prepare;
};

/// Puts the game together and brings its first scene alive. Throws an error fit to show to the player for an
/// unknown scene, a settings file that does not parse, or a data folder that another copy holds.
std::unique_ptr<engine::App> Launch(const LaunchOptions& options);

}  // namespace pelvaro
