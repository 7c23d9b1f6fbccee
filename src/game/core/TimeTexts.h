#pragma once

#include <string>

namespace pelvaro {

/// The forms in which the screens show a length of time with its units. English writes each as it has
/// always read. Every other language writes them all as a plain clock, "04:53" or "01:04:53", the one form
/// of its other timers, with no letters of another alphabet.
enum class TimeForm {
  ClockMinutes,   ///< "04:53s"
  ClockHours,     ///< "01:04:53s"
  LetterMinutes,  ///< "04m 53s"
  LetterHours,    ///< "01h 04m 53s"
};

/// `seconds` in the player's language, rounded down; whole days are not shown.
std::string TimeText(double seconds, TimeForm form);

}  // namespace pelvaro
