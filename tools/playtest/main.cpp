/*
 * Turns the command line into a Driver's settings, then hands it to the command loop, whose result
 * becomes the exit code.
 */
#include <cstdlib>
#include <iostream>

#include "app/PathOptions.h"
#include "platform/desktop/CurlHttp.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

int main(int argc, char** argv) {
  constexpr int kLargestSide = 4096;
  pelvaro::Driver driver;
  // Starts from the driver's own size, so leaving out the option changes nothing.
  std::vector<int> size{driver.screenSize.x, driver.screenSize.y};

  CLI::App command("Plays Pelvaro without a window, one command a line from standard input.");
  pelvaro::AddPathOptions(command, driver.options.setup.paths);
  command.get_option("--data")->required();
  command.add_option("--seed", driver.options.setup.seed, "The seed of all chance");
  command.add_option("--size", size, "The screen in pixels, as 540x960")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(1, kLargestSide));
  // Returns from main on a bad option or a request for help, before any game starts.
  CLI11_PARSE(command, argc, argv);

  driver.screenSize = {size[0], size[1]};
  driver.options.outside.web = std::make_shared<pelvaro::CurlHttp>();
  return pelvaro::RunCommands(driver, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
