#pragma once

#include "engine/scene/Log.h"

namespace pelvaro {

/// The SDK layer's log. It writes nothing, not even errors, unless the settings switch SDK logs on.
class SDKLogs {
 public:
  template <class... Args>
  static void ShowMessage(fmt::format_string<Args...> format, Args&&... args) {
    Write(engine::Log::Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void ShowWarning(fmt::format_string<Args...> format, Args&&... args) {
    Write(engine::Log::Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void ShowError(fmt::format_string<Args...> format, Args&&... args) {
    Write(engine::Log::Level::Error, format, fmt::make_format_args(args...));
  }

 private:
  static void Write(engine::Log::Level level, fmt::string_view format, fmt::format_args args);
};

/// A flag as the logs spell it.
constexpr const char* TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

}  // namespace pelvaro
