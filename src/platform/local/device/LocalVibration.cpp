/*
 * Journals vibrations by length, and impacts and notices by name.
 */
#include "platform/local/device/LocalVibration.h"

#include "platform/local/LocalBackend.h"

namespace pelvaro {
namespace {

// Both tables are indexed by the number of the feedback value, so they must keep the order of
// their enums and gain an entry with each new value.
constexpr const char* kImpacts[] = {"Light", "Medium", "Heavy"};
constexpr const char* kNotices[] = {"Success", "Warning", "Error"};

}  // namespace

void LocalVibration::Vibrate(int milliseconds) {
  LocalBackend::Current().Record("vibration", "vibrate", {{"milliseconds", milliseconds}});
}

void LocalVibration::Impact(ImpactFeedback feedback) {
  LocalBackend::Current().Record("vibration", "impact", {{"kind", kImpacts[static_cast<int>(feedback)]}});
}

void LocalVibration::Notify(NotificationFeedback feedback) {
  LocalBackend::Current().Record("vibration", "notification",
                                 {{"kind", kNotices[static_cast<int>(feedback)]}});
}

}  // namespace pelvaro
