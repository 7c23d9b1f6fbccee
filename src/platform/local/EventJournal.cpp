/*
 * Appends calls to a JSON Lines file, one object per line. `Write` formats the line first, opens
 * the stream if needed, renames a full file aside, then writes and flushes. `_bytes` follows the
 * file's size between writes, so only `Open` has to ask the file system.
 */
#include "platform/local/EventJournal.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scene/Paths.h"
#include "engine/scene/Time.h"
#include "engine/text/Dates.h"

namespace pelvaro {
namespace {

std::string Line(const std::string& service, const std::string& event, const EventParams& params) {
  using Json = nlohmann::ordered_json;
  Json values = Json::object();
  for (const auto& param : params) {
    std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
  }
  const Json line = {{"time", engine::FormatUtcMoment(engine::Time::Wall())},
                     {"service", service},
                     {"event", event},
                     {"params", std::move(values)}};
  // Bytes that are not valid UTF-8 become the replacement character; the default handler would
  // throw here.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventJournal::Write(const std::string& service, const std::string& event, const EventParams& params) {
  const std::string& folder = engine::Paths::Current().data;
  if (folder.empty()) return;
  const std::string path = folder + "/events.jsonl";
  const std::string line = Line(service, event, params);

  if (!_file.is_open() || !_file) Open(path);
  // With 2097100 bytes written, a 60-byte line would pass the limit of 2097152, so it starts the
  // next file.
  if (_bytes + line.size() > kMaxBytes) {
    std::error_code ignored;
    std::filesystem::rename(path, path + ".1", ignored);
    Open(path);
  }
  _file << line << std::flush;
  _bytes += line.size();
}

void EventJournal::Open(const std::string& path) {
  _file = std::ofstream(path, std::ios::app);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  _bytes = error ? 0 : size;
}

}  // namespace pelvaro
