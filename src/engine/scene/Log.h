#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The console. Lines go to standard error, and the latest are kept for the in-game console and for tests.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level = Level::Info;
    std::string text;
  };

  static void Write(Level level, std::string_view text);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  /// Logs and counts the exception being handled. Call it from a catch block.
  static void CaughtException();
  static int ExceptionCount();

  /// The latest lines of this run, oldest first, and how many there have been in all.
  static std::vector<Line> Recent();
  static int LineCount();
  static bool Contains(std::string_view text);

  /// Keeps lines below `level` off standard error for this run.
  static void PrintFrom(Level level);
};

/// Runs `action`; an exception that leaves it is logged and counted, and goes no further.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    Log::CaughtException();
  }
}

}  // namespace engine
