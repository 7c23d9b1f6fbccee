#include "art/sound/SoundBank.h"

#include "art/sound/Music.h"
#include "art/sound/Track.h"

namespace pelvaro {
namespace {

using namespace instruments;
using engine::Samples;

// Peaks, as parts of full scale. The more often a sound is heard, the softer it is.
constexpr double kFaint = 0.09;
constexpr double kSoft = 0.22;
constexpr double kClear = 0.3;
constexpr double kFestive = 0.38;

/// Tick, tock.
Samples BonusTimer() {
  return Track()
      .Note(kWoodBlock, Pitch("C6"), {0.02, 0.07, 1, -0.15})
      .Note(kWoodBlock, Pitch("G5"), {0.645, 0.07, 0.85, 0.15})
      .FinishLoop(kFaint, 1.25);
}

/// A bubble that bursts into a twinkle.
Samples BonusAppear() {
  return Track()
      .Pop(260, 780, {0, 0.14})
      .Notes(kBell, "G5 D6 G6", 0.07, {0.09, 0.2, 0.45})
      .Reverb(0.2, 0.7)
      .Finish(kClear);
}

/// A friendly "look here".
Samples Tutorial() {
  return Track()
      .Notes(kMarimba, "E5 A5", 0.13, {0, 0.2})
      .Note(kBell, Pitch("A6"), {0.13, 0.2, 0.14})
      .Reverb(0.2, 0.7)
      .Finish(kClear);
}

/// The bell over a shop's door.
Samples OpenShop() {
  return Track()
      .Whoosh(400, 1600, {0, 0.2, 0.9})
      .Notes(kBell, "E6 C6 G6", 0.085, {0.05, 0.25, 0.5})
      .Reverb(0.2, 0.8)
      .Finish(kClear);
}

/// The door swings shut.
Samples CloseShop() {
  return Track()
      .Whoosh(1500, 350, {0, 0.18, 0.9})
      .Notes(kMarimba, "G5 C5", 0.08, {0.02, 0.08, 0.55})
      .Pop(190, 95, {0.1, 0.1, 0.6})
      .Reverb(0.12, 0.4)
      .Finish(kSoft);
}

/// A handful of coins lands.
Samples Coins() {
  return Track()
      .Notes(kCoin, "G6 C7", 0.07, {0, 0.2})
      .Notes(kCoin, "A6 E7 G6 D7 A6 E7", 0.068, {0.19, 0.12, 0.5})
      .Notes(kCoin, "G6 C7", 0.06, {0.62, 0.25, 0.7})
      .Reverb(0.15, 0.6)
      .Finish(kSoft);
}

/// A glassy run upwards, and its echo.
Samples Gems() {
  return Track()
      .Notes(kBell, "A5 C6 E6 G6 A6 C7 E7", 0.055, {0, 0.2})
      .Notes(kBell, "A6 C7 E7", 0.08, {0.46, 0.25, 0.35})
      .Reverb(0.35, 1.1)
      .Finish(kClear);
}

/// A press, then a step up. Short, because players tap it in bursts.
Samples Upgrade() {
  return Track()
      .Pop(240, 520, {0, 0.07, 0.8})
      .Notes(kMarimba, "C5 G5 C6", 0.04, {0.01, 0.02, 0.6})
      .Reverb(0.1, 0.35)
      .Finish(kSoft);
}

Samples OpenPanel() {
  return Track()
      .Whoosh(500, 2200, {0, 0.17, 0.9})
      .Pop(330, 784, {0.05, 0.13})
      .Reverb(0.1, 0.35)
      .Finish(kSoft);
}

Samples ClosePanel() {
  return Track()
      .Whoosh(1900, 450, {0, 0.15, 0.8})
      .Pop(660, 262, {0.02, 0.12})
      .Reverb(0.08, 0.3)
      .Finish(kSoft);
}

/// The two clicks of a switch.
Samples Toggle() {
  return Track()
      .Note(kWoodBlock, Pitch("A5"), {0, 0.04, 0.7})
      .Note(kWoodBlock, Pitch("E6"), {0.045, 0.06})
      .Finish(kSoft);
}

/// A gift is unwrapped: a rush of air and a "ta-da".
Samples LimitedOffer() {
  return Track()
      .Whoosh(300, 3000, {0, 0.5, 1.1})
      .Notes(kHorn, "D4 G4 B4", 0, {0.3, 0.06, 0.25})
      .Notes(kHorn, "E4 G4 C5", 0, {0.46, 0.4, 0.3})
      .Notes(kBell, "C6 E6 G6 C7", 0.06, {0.46, 0.25, 0.3})
      .Reverb(0.25, 1)
      .Finish(kFestive);
}

/// A harp sweep onto a plush chord.
Samples VipOffer() {
  return Track()
      .Notes(kElectricPiano, "F4 A4 C5 E5 G5 A5 C6", 0.055, {0, 0.6, 0.5})
      .Notes(kBell, "E6 A6", 0.12, {0.42, 0.4, 0.45})
      .Reverb(0.35, 1.3)
      .Finish(kClear);
}

/// A gentle "uh-oh".
Samples GemsShortage() {
  return Track()
      .Note(kHorn, Pitch("E4"), {0, 0.04, 0.5})
      .Note(kHorn, Pitch("C4"), {0.19, 0.14, 0.5})
      .Notes(kMarimba, "E4 C4", 0.19, {0, 0.1})
      .Reverb(0.1, 0.4)
      .Finish(kSoft);
}

/// The grand fanfare.
Samples VipWelcome() {
  return Track()
      .Notes(kHorn, "G4 C5 E5", 0.13, {0, 0.05, 0.6})
      .Notes(kHorn, "B4 D5 G5", 0, {0.39, 0.17, 0.36})
      .Note(kHorn, Pitch("E5"), {0.68, 0.04, 0.55})
      .Notes(kHorn, "C4 E5 G5 C6", 0, {0.82, 0.75, 0.32})
      .Pop(150, 65, {0.82, 0.3, 0.8})
      .Notes(kBell, "C6 E6 G6 C7 E7 G7", 0.07, {0.86, 0.3, 0.22})
      .Reverb(0.3, 1.4)
      .Finish(kFestive);
}

engine::ClipHandle Clip(const char* name, Samples (*make)()) {
  return std::make_shared<engine::AudioClip>(name, make);
}

}  // namespace

SoundBank::SoundBank()
    : music(Clip("music", ComposeMusic)),
      bonusTimer(Clip("bonusTimer", BonusTimer)),
      bonusAppear(Clip("bonusAppear", BonusAppear)),
      tutorial(Clip("tutorial", Tutorial)),
      openShop(Clip("openShop", OpenShop)),
      closeShop(Clip("closeShop", CloseShop)),
      coins(Clip("coins", Coins)),
      gems(Clip("gems", Gems)),
      upgrade(Clip("upgrade", Upgrade)),
      openPanel(Clip("openPanel", OpenPanel)),
      closePanel(Clip("closePanel", ClosePanel)),
      toggle(Clip("toggle", Toggle)),
      limitedOffer(Clip("limitedOffer", LimitedOffer)),
      vipOffer(Clip("vipOffer", VipOffer)),
      gemsShortage(Clip("gemsShortage", GemsShortage)),
      vipWelcome(Clip("vipWelcome", VipWelcome)) {}

}  // namespace pelvaro
