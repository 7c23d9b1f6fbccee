/*
 * Turns sixteen bars written as note names into one looping clip. ComposeMusic joins verse and
 * chorus, lays down chords and tune bar by bar, adds reverb, and then puts bass and percussion on
 * top. PlayLine reads the bass and tune strings, and StepTime gives melody and rhythm the same
 * swung timing. FinishLoop finally cuts the track to a whole number of bars.
 */
#include "art/sound/Music.h"

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "art/sound/Track.h"

namespace pelvaro {
namespace {

using namespace instruments;

// 96 beats a minute, so a beat lasts 0.625 seconds, a bar 2.5 and the sixteen bars 40.
constexpr double kBeatSeconds = 60.0 / 96;
constexpr int kStepsInBar = 8;
constexpr double kBarSeconds = 4 * kBeatSeconds;
// Odd steps come this much late: step 1 falls at 0.3125 + 0.045 = 0.3575 seconds.
constexpr double kSwingSeconds = 0.045;
constexpr double kPeak = 0.42;

/// A line has one word for each eighth of the bar: a note, "-" to hold it, "." to rest.
struct Bar {
  // Unlike the two lines below, this is a set of notes that sound together, not one word for each
  // step.
  const char* chord;
  const char* bass;
  const char* tune;
};

// clang-format off
constexpr Bar kVerse[] = {
    {"E4 G4 C5", "C3 - - G2 C3 - G2 B2",  "E5 -  G5 -  C6 -  G5 E5"},
    {"E4 A4 C5", "A2 - - E2 A2 - G2 -",   "A5 -  -  G5 E5 -  .  ."},
    {"F4 A4 C5", "F2 - - C3 F2 - A2 -",   "F5 -  A5 -  C6 -  A5 F5"},
    {"D4 G4 B4", "G2 - - D3 G2 - B2 -",   "G5 -  -  E5 D5 -  .  ."},
    {"E4 G4 C5", "C3 - - G2 C3 - D3 -",   "E5 -  G5 -  C6 -  D6 E6"},
    {"E4 G4 B4", "E3 - - B2 E2 - G2 -",   "D6 -  B5 -  G5 -  .  G5"},
    {"F4 A4 C5", "F2 - - C3 F2 - A2 -",   "A5 -  C6 A5 F5 -  E5 F5"},
    {"D4 G4 B4", "G2 - - D3 G2 - E2 -",   "G5 -  -  -  .  .  .  ."},
};

constexpr Bar kChorus[] = {
    {"E4 A4 C5", "F2 - - C3 F2 - F2 -",   "A5 -  -  C6 -  -  A5 -"},
    {"D4 G4 B4", "G2 - - D3 G2 - F2 -",   "B5 -  -  D6 -  -  B5 -"},
    {"D4 G4 B4", "E2 - - B2 E2 - G2 -",   "G5 -  B5 -  E6 -  D6 B5"},
    {"E4 G4 C5", "A2 - - E2 A2 - C3 -",   "C6 -  -  -  .  .  E5 G5"},
    {"F4 A4 C5", "D3 - - A2 D3 - A2 -",   "A5 -  F5 -  D5 -  F5 A5"},
    {"D4 F4 B4", "G2 - - D3 G2 - B2 -",   "G5 -  -  F5 D5 -  B4 D5"},
    {"E4 G4 C5", "C3 - - G2 C3 - A2 -",   "C5 -  -  -  .  .  .  ."},
    {"D4 G4 C5", "G2 - - D3 G2 - B2 -",   ".  .  .  .  G4 -  C5 D5"},
};
// clang-format on

double StepTime(int step) { return step * kBeatSeconds / 2 + (step % 2 == 1 ? kSwingSeconds : 0); }

/// `voice` gives the bar's start, the gain and the pan. Notes off the beat are played more lightly.
void PlayLine(Track& track, const Instrument& instrument, const char* line, Placing voice,
              double octave = 1) {
  constexpr double kOffBeatGain = 0.78;
  std::istringstream stream(line);
  const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
  // The words are read by index without a check, so a line needs at least eight; further ones are
  // ignored.
  for (int step = 0; step < kStepsInBar; ++step) {
    // A hold can't cross a bar line: a "-" with no note before it in the same bar is simply
    // skipped.
    if (words[step] == "-" || words[step] == ".") continue;
    // For "G5 - - E5" the first note ends at step 3, which is 0.9825 seconds long with the swing.
    int end = step + 1;
    while (end < kStepsInBar && words[end] == "-") ++end;
    track.Note(instrument, Pitch(words[step]) * octave,
               {voice.start + StepTime(step), StepTime(end) - StepTime(step),
                voice.gain * (step % 2 == 1 ? kOffBeatGain : 1), voice.pan});
  }
}

void PlayChords(Track& track, const Bar& bar, double start) {
  constexpr double kStrumSeconds = 0.014;
  // The piano plays on the second beat and again, a little softer but longer, on the eighth after
  // the third.
  track.Notes(kElectricPiano, bar.chord, kStrumSeconds, {start + StepTime(2), 0.4, 0.14, -0.3});
  track.Notes(kElectricPiano, bar.chord, kStrumSeconds, {start + StepTime(5), 0.65, 0.11, -0.3});
  // With its release of 0.7 seconds the pad sounds for 2.9, so it fades out across the next bar's
  // slow attack.
  track.Notes(kPad, bar.chord, 0, {start, kBarSeconds - 0.3, 0.055, 0.3});
}

void PlayRhythm(Track& track, const Bar& bar, double start) {
  PlayLine(track, kBass, bar.bass, {.start = start, .gain = 0.34});
  for (int step = 0; step < kStepsInBar; ++step) {
    const double time = start + StepTime(step);
    track.Whoosh(4200, 5200, {time, 0.07, step % 2 == 1 ? 0.035 : 0.02, 0.45});
    // The low pop falls on beats one and three, the wood block on two and four.
    if (step % 4 == 0) track.Pop(130, 55, {time, 0.14, 0.22});
    if (step % 4 == 2) track.Note(kWoodBlock, Pitch("G5"), {time, 0.05, 0.06, -0.45});
  }
}

}  // namespace

engine::Samples ComposeMusic() {
  std::vector<Bar> bars(std::begin(kVerse), std::end(kVerse));
  bars.insert(bars.end(), std::begin(kChorus), std::end(kChorus));

  Track track;
  for (size_t i = 0; i < bars.size(); ++i) {
    const double start = i * kBarSeconds;
    PlayChords(track, bars[i], start);
    PlayLine(track, kMarimba, bars[i].tune, {.start = start, .gain = 0.5, .pan = 0.1});
    const bool isChorus = i >= std::size(kVerse);
    // The chorus doubles the tune an octave higher, since a factor of 2 doubles the frequency.
    if (isChorus) PlayLine(track, kBell, bars[i].tune, {.start = start, .gain = 0.06, .pan = -0.4}, 2);
  }
  // The rhythm section comes after the room, which would only muddy it.
  track.Reverb(0.3, 1.6);
  for (size_t i = 0; i < bars.size(); ++i) PlayRhythm(track, bars[i], i * kBarSeconds);
  // Releases and echoes that run past 40 seconds are folded onto the start of the loop.
  return track.FinishLoop(kPeak, bars.size() * kBarSeconds);
}

}  // namespace pelvaro
