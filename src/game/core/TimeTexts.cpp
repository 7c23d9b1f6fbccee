/*
 * Splits a length of time once and passes the parts to the localised text of the chosen form.
 */
#include "game/core/TimeTexts.h"

#include "engine/text/Localisation.h"

namespace pelvaro {

using namespace engine;

std::string TimeText(double seconds, TimeForm form) {
  const ClockParts left = SplitSeconds(seconds);
  switch (form) {
    // Hours are left out here, so 3893 seconds reads "04:53s", against "01:04:53s" with them.
    case TimeForm::ClockMinutes: return Tr("TimeClockMinutes", left.minutes, left.seconds);
    case TimeForm::ClockHours: return Tr("TimeClockHours", left.hours, left.minutes, left.seconds);
    case TimeForm::LetterMinutes: return Tr("TimeLetterMinutes", left.minutes, left.seconds);
    case TimeForm::LetterHours: return Tr("TimeLetterHours", left.hours, left.minutes, left.seconds);
  }
  return {};
}

}  // namespace pelvaro
