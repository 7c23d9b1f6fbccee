/*
 * Prints log lines to standard error and keeps the latest in a slot of the running app, with
 * counts of lines and exceptions. `Write` is where lines are stored, and caught exceptions pass
 * through it as errors. Without an app, lines are printed but neither kept nor counted.
 */
#include "engine/scene/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <deque>

#include "engine/scene/App.h"
#include "engine/scene/Slot.h"

namespace engine {
namespace {

constexpr std::size_t kLinesKept = 2000;

struct Console {
  Console() { logger.set_pattern("%T %^%-7l%$ %v"); }

  void Print(Log::Level level, std::string_view text) {
    // Indexed by the value of `Level`, so the order here must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    if (level >= printFrom) logger.log(kLevels[static_cast<int>(level)], text);
  }

  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  Log::Level printFrom = Log::Level::Info;
  std::deque<Log::Line> lines;
  int lineCount = 0;
  int exceptionCount = 0;
};

}  // namespace

void Log::Write(Level level, std::string_view text) {
  // Slots need a running app, so a console made for this one line does the printing.
  if (!App::IsRunning()) return Console().Print(level, text);
  auto& console = Slot<Console>();
  console.Print(level, text);
  console.lines.push_back({level, std::string(text)});
  // Goes on past the limit: after 2500 lines it is 2500, while `lines` holds the last 2000.
  ++console.lineCount;
  if (console.lines.size() > kLinesKept) console.lines.pop_front();
}

// Call only from within a catch block: the bare `throw` raises the current exception again to
// learn its type, and with none it would terminate the program.
void Log::CaughtException() {
  if (App::IsRunning()) ++Slot<Console>().exceptionCount;
  try {
    throw;
  } catch (const std::exception& error) {
    Error("Exception: {}", error.what());
  } catch (...) {
    Error("Exception of an unknown kind");
  }
}

int Log::ExceptionCount() { return Slot<Console>().exceptionCount; }

std::vector<Log::Line> Log::Recent() {
  const auto& lines = Slot<Console>().lines;
  return {lines.begin(), lines.end()};
}

int Log::LineCount() { return Slot<Console>().lineCount; }

// Searches only the lines still kept, including those too minor to be printed.
bool Log::Contains(std::string_view text) {
  return std::ranges::any_of(Slot<Console>().lines,
                             [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

void Log::PrintFrom(Level level) { Slot<Console>().printFrom = level; }

}  // namespace engine
