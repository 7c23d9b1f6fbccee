#include "support/Environment.h"

namespace {

// Every test meets a device that speaks English, whatever the machine that runs it speaks, unless it asks
// for another.
const DeviceLocale kEnglishSpeakingDevice("en_US.UTF-8");

}  // namespace
