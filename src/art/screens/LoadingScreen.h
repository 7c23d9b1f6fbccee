#pragma once

#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Canvas.h"

namespace pelvaro {

struct LoadingScreenParts {
  engine::Object& screen;
  engine::Label& hint;
};

/// The title over a rising city, and a bulldozer at work. It covers the game and takes its presses.
/// All copies move in step, so one can follow another unnoticed.
LoadingScreenParts LoadingScreen(engine::Parent parent, std::string name, engine::Caption hint);

/// The same picture with no words on it.
engine::Canvas& LoadingBackdrop(engine::Parent parent, std::string name);

}  // namespace pelvaro
