/*
 * Checks how TimeText writes a remaining time: English has its own suffixes and letters, while
 * every other language gets the bare clock.
 */
#include "game/core/TimeTexts.h"

#include "engine/text/Localisation.h"
#include "support/EngineTest.h"

namespace pelvaro {
namespace {

using namespace engine;
using TimeTexts = EngineTest;

// One hour, 4 minutes and 53.7 seconds. The fraction is dropped, and the minute forms leave the
// hour out, giving 04:53.
constexpr double kLeft = 3600 + 4 * 60 + 53.7;

TEST_F(TimeTexts, EnglishKeepsItsFormsAndEveryOtherLanguageWritesAPlainClock) {
  struct Case {
    TimeForm form;
    const char* english;
    const char* clock;
  };
  const Case cases[] = {
      {TimeForm::ClockMinutes, "04:53s", "04:53"},
      {TimeForm::ClockHours, "01:04:53s", "01:04:53"},
      {TimeForm::LetterMinutes, "04m 53s", "04:53"},
      {TimeForm::LetterHours, "01h 04m 53s", "01:04:53"},
  };
  Localisation& localisation = Localisation::Current();
  for (std::size_t language = 0; language < kLanguages.size(); ++language) {
    localisation.SetLanguage(static_cast<Language>(language));
    for (const Case& each : cases) {
      SCOPED_TRACE(kLanguages[language].name);
      // Index 0 is English.
      EXPECT_EQ(TimeText(kLeft, each.form), language == 0 ? each.english : each.clock);
    }
  }
}

}  // namespace
}  // namespace pelvaro
