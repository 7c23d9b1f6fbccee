#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/services/EventParams.h"

namespace pelvaro {

/// `events.jsonl` in the data folder: one line for each call of a local service, on disk when `Write`
/// returns. A full file becomes `events.jsonl.1`, replacing the one before. A write that fails loses only its
/// line.
class EventJournal {
 public:
  static constexpr std::uintmax_t kMaxBytes = 2 << 20;

  void Write(const std::string& service, const std::string& event, const EventParams& params);

 private:
  void Open(const std::string& path);

  std::ofstream _file;
  std::uintmax_t _bytes = 0;
};

}  // namespace pelvaro
