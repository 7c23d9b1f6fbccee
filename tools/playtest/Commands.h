#pragma once

#include <iosfwd>

namespace pelvaro {

class Driver;

/// Carries out one command a line and answers each with one line of JSON. The end of the input quits the
/// game. False when any command failed.
bool RunCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace pelvaro
