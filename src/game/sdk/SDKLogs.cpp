/*
 * Checks the switch before formatting, so a muted message costs no text building; the prefix marks
 * the layer's lines.
 */
#include "game/sdk/SDKLogs.h"

#include "game/sdk/SDKSettings.h"

namespace pelvaro {

void SDKLogs::Write(engine::Log::Level level, fmt::string_view format, fmt::format_args args) {
  if (!SDKSettings::Instance().sdkLogs) return;
  engine::Log::Write(level, "<b><color=#22a7f0>SDK Log : </color></b>" + fmt::vformat(format, args));
}

}  // namespace pelvaro
