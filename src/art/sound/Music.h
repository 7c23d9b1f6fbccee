#pragma once

#include "engine/audio/AudioClip.h"

namespace pelvaro {

/// Forty seconds in C major that join up without a seam: marimba tune, piano chords, bass and shaker.
engine::Samples ComposeMusic();

}  // namespace pelvaro
