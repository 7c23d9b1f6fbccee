#pragma once

#include "art/widgets/Theme.h"

// The pieces that show a player what to do.
namespace pelvaro {

/// The foreman with a speech bubble, 960 by 250. Its label is named "words".
engine::Box& Speech(engine::Parent parent, engine::Caption words);

/// While `guide` shows, it dims the screen and takes all presses, except on `target`, at which a hand points.
/// Answers a box that lies exactly over the target.
engine::Box& Spotlight(engine::Parent guide, engine::Box& target, engine::Vec2 handAt = {0, 0},
                       bool handFromLeft = false);

}  // namespace pelvaro
