#pragma once

#include <exception>
#include <string_view>

#include "engine/scene/Log.h"
#include "engine/scene/Slot.h"

namespace pelvaro {

/// Runs `call` on an outside service, if the app has that service. A failure is logged as `failureText` and
/// its message, and goes no further. Answers whether the call was made and went well.
template <class Interface, class Call>
bool TryService(std::string_view failureText, Call&& call,
                engine::Log::Level level = engine::Log::Level::Warning) {
  Interface* service = engine::FindService<Interface>();
  if (!service) return false;
  try {
    call(*service);
    return true;
  } catch (const std::exception& error) {
    engine::Log::Write(level, fmt::format("{}{}", failureText, error.what()));
    return false;
  }
}

}  // namespace pelvaro
