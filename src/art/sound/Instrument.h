#pragma once

#include <array>

namespace pelvaro {

/// One sine in a note.
struct Partial {
  double ratio = 1;  ///< Of the note's frequency.
  double gain = 0;
  double decay = 0;  ///< The level falls by a factor of e this many times a second.
};

/// A timbre: a few fading sines under a smooth attack and release, so no note can click.
struct Instrument {
  double attackSeconds = 0;
  double releaseSeconds = 0;
  std::array<Partial, 6> partials;
};

namespace instruments {

inline constexpr Instrument kMarimba{
    0.003, 0.25, {{{1, 1, 4.5}, {2, 0.06, 8}, {4, 0.28, 16}, {9.2, 0.04, 45}}}};
inline constexpr Instrument kBell{
    0.002, 0.35, {{{1, 1, 4}, {1.003, 0.3, 3}, {2, 0.25, 7}, {3.01, 0.1, 12}, {4.2, 0.05, 20}}}};
inline constexpr Instrument kCoin{
    0.002, 0.12, {{{1, 1, 10}, {2, 0.2, 16}, {2.76, 0.16, 24}, {5.4, 0.04, 45}}}};
inline constexpr Instrument kWoodBlock{0.0015, 0.03, {{{1, 1, 55}, {1.58, 0.35, 80}, {2.57, 0.2, 120}}}};
inline constexpr Instrument kHorn{
    0.03, 0.18, {{{1, 1, 0.8}, {1.004, 0.35, 0.8}, {2, 0.65, 1.4}, {3, 0.42, 2}, {4, 0.22, 3}, {5, 0.1, 4}}}};
inline constexpr Instrument kElectricPiano{
    0.006, 0.2, {{{1, 1, 1.7}, {1.002, 0.3, 1.5}, {2, 0.32, 3}, {3, 0.1, 5}, {7, 0.015, 18}}}};
inline constexpr Instrument kPad{
    0.5, 0.7, {{{0.998, 0.35, 0}, {1.002, 0.8, 0}, {2.003, 0.16, 0}, {2.996, 0.05, 0}}}};
// Strong overtones carry the bass line on a phone's small speaker.
inline constexpr Instrument kBass{0.008, 0.09, {{{1, 1, 1.6}, {2, 0.55, 2.6}, {3, 0.26, 4.5}, {4, 0.12, 7}}}};

}  // namespace instruments
}  // namespace pelvaro
