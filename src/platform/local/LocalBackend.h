#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/System.h"
#include "platform/local/EventJournal.h"
#include "platform/local/ServicesConfig.h"

namespace pelvaro {

/// What the local services share: their script, their journal, and the answers still to come. Answers arrive
/// at the beginning of a later frame, in real time, also while the game is covered.
class LocalBackend : public engine::System {
 public:
  static LocalBackend& Current();

  /// Reads `config` from that file, now and whenever the file changes. Only the first reading throws.
  void FollowConfigFile(const std::string& path);

  void Record(const std::string& service, const std::string& event, const EventParams& params = {});

  /// Records an event as the script of "<service>.send" has it: "fail" throws, "never" loses the event.
  void Send(const std::string& service, const std::string& event, const EventParams& params = {});
  /// Records the start of a service and runs `started` as the script of "<service>.start" has it: "fail"
  /// throws at once.
  void Start(const std::string& service, std::function<void()> started);
  /// Runs `answer` after the delay in the script of `call`, unless its outcome is "never".
  void Answer(const std::string& call, std::function<void(bool succeeded)> answer);
  void Later(float seconds, std::function<void()> action);

  void BeginFrame() override;

  ServicesConfig config;

 private:
  void RereadChangedConfig();
  void ThrowIfFailing(const std::string& call) const;

  std::string _configPath;
  std::filesystem::file_time_type _configWritten;
  EventJournal _journal;
  std::multimap<double, std::function<void()>> _pending;
};

}  // namespace pelvaro
