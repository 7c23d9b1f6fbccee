#pragma once

#include "engine/audio/AudioClip.h"

namespace pelvaro {

/// Every sound of the game. Kept in `engine::Slot<SoundBank>()`, each is synthesised once a run at most.
/// All are in the music's key, and quiet enough to be heard together without clipping.
struct SoundBank {
  SoundBank();

  engine::ClipHandle music;       ///< A loop.
  engine::ClipHandle bonusTimer;  ///< A loop.
  engine::ClipHandle bonusAppear;
  engine::ClipHandle tutorial;
  engine::ClipHandle openShop;
  engine::ClipHandle closeShop;
  engine::ClipHandle coins;
  engine::ClipHandle gems;
  engine::ClipHandle upgrade;
  engine::ClipHandle openPanel;
  engine::ClipHandle closePanel;
  engine::ClipHandle toggle;
  engine::ClipHandle limitedOffer;
  engine::ClipHandle vipOffer;
  engine::ClipHandle gemsShortage;
  engine::ClipHandle vipWelcome;
};

}  // namespace pelvaro
