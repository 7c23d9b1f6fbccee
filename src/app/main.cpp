/*
 * Starts the desktop game. `main` fills the options with a usual data folder, lets the command
 * line replace it and hands a copy to `Play`. That opens the window, adds what only the desktop
 * can supply, builds the game through `Launch` and stays in the window's loop until it ends. A
 * standard exception on that path ends up as a message and a failing exit code.
 */
#include <cstdlib>
#include <random>

#include "app/Launch.h"
#include "app/PathOptions.h"
#include "engine/audio/AudioOutput.h"
#include "engine/text/Culture.h"
#include "engine/ui/View.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/MixerOutput.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/desktop/Window.h"

namespace pelvaro {
namespace {

std::string UsualDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset. With only HOME=/home/me the result is
  // /home/me/.local/share/pelvaro.
  if (dataHome && *dataHome) return std::string(dataHome) + "/pelvaro";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/pelvaro";
}

void Play(LaunchOptions options) {
  // Declared before the app, so it is destroyed after it.
  Window window("Pelvaro");
  engine::View view;
  options.setup.seed = std::random_device{}();
  options.outside = {std::make_shared<CurlHttp>(), std::make_shared<SystemBrowser>()};
  // Captures the window by reference, which holds because `Launch` runs this before it returns.
  options.prepare = [&] {
    window.ReportSize();
    engine::Culture::AdoptDeviceSettings();
    // Without an output nothing is provided, and the launch goes on.
    if (std::shared_ptr output = MixerOutput::Open()) engine::Provide<engine::AudioOutput>(output);
  };
  const auto app = Launch(options);
  window.Run(*app, [&] { view.Draw(); });
  app->Quit();
}

}  // namespace
}  // namespace pelvaro

int main(int argc, char** argv) {
  pelvaro::LaunchOptions options;
  options.setup.paths.data = pelvaro::UsualDataFolder();

  CLI::App command("Pelvaro: dig a pit, haul the bricks, build a city.", "play");
  pelvaro::AddPathOptions(command, options.setup.paths);
  command.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
  // Returns from `main` on a bad option or a call for help, before a window opens.
  CLI11_PARSE(command, argc, argv);

  try {
    pelvaro::Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelvaro: {}\n", error.what());
    // One who started the game from a menu has no terminal to read.
    pelvaro::ShowStopMessage(error.what());
    return EXIT_FAILURE;
  }
}
