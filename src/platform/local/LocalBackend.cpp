/*
 * Plays out the scripted answers of the local services. A call looks up its script in `config`,
 * and what must happen later goes through `Later` into `_pending`, ordered by due time, which
 * `BeginFrame` drains. The check for a changed config file reschedules itself through the same
 * queue.
 */
#include "platform/local/LocalBackend.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/Slot.h"
#include "engine/scene/Time.h"

namespace pelvaro {

using Outcome = CallScript::Outcome;

namespace {

constexpr float kConfigCheckSeconds = 1;

std::filesystem::file_time_type LastWritten(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::last_write_time(path, ignored);
}

}  // namespace

LocalBackend& LocalBackend::Current() { return engine::Slot<LocalBackend>(); }

void LocalBackend::FollowConfigFile(const std::string& path) {
  _configPath = path;
  // Taken before loading, so a change made during the load is noticed at the next check.
  _configWritten = LastWritten(path);
  config = ServicesConfig::Load(path);
  RereadChangedConfig();
}

void LocalBackend::RereadChangedConfig() {
  // Queued first, so that neither an unchanged file nor an unreadable one ends the checks.
  Later(kConfigCheckSeconds, [this] { RereadChangedConfig(); });
  const auto written = LastWritten(_configPath);
  // The new time is stored even if loading then throws: a broken file is reported once, and the
  // old `config` stays until the next change.
  if (written == std::exchange(_configWritten, written)) return;
  try {
    config = ServicesConfig::Load(_configPath);
  } catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
  }
}

void LocalBackend::Record(const std::string& service, const std::string& event, const EventParams& params) {
  _journal.Write(service, event, params);
}

void LocalBackend::Send(const std::string& service, const std::string& event, const EventParams& params) {
  const std::string call = service + ".send";
  ThrowIfFailing(call);
  if (config.calls.at(call).outcome == Outcome::Succeed) Record(service, event, params);
}

void LocalBackend::Start(const std::string& service, std::function<void()> started) {
  const std::string call = service + ".start";
  // Journalled before the script is consulted, so a start set to fail still leaves its line,
  // unlike `Send`.
  Record(service, "start");
  ThrowIfFailing(call);
  Answer(call, [started = std::move(started)](bool) {
    if (started) started();
  });
}

void LocalBackend::Answer(const std::string& call, std::function<void(bool)> answer) {
  // `at` throws for a name missing from `calls`. The script is copied now, so a later config
  // change does not affect an answer already queued.
  const CallScript script = config.calls.at(call);
  if (script.outcome == Outcome::Never) return;
  Later(script.delay, std::bind_front(std::move(answer), script.outcome == Outcome::Succeed));
}

void LocalBackend::Later(float seconds, std::function<void()> action) {
  _pending.emplace(engine::Time::Real() + seconds, std::move(action));
}

void LocalBackend::BeginFrame() {
  // Due actions leave the queue before any of them runs, so one that queues another with no delay
  // waits for the next frame instead of prolonging this loop.
  std::vector<std::function<void()>> due;
  while (!_pending.empty() && _pending.begin()->first <= engine::Time::Real()) {
    due.push_back(std::move(_pending.extract(_pending.begin()).mapped()));
  }
  for (const auto& action : due) engine::Guarded(action);
}

void LocalBackend::ThrowIfFailing(const std::string& call) const {
  if (config.calls.at(call).outcome == Outcome::Fail) throw std::runtime_error(call + " is set to fail");
}

}  // namespace pelvaro
