#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace pelvaro {

/// A label or a control as the player sees it. Rectangles are pixels from the top left.
struct Seen {
  engine::Ref<engine::Object> object;
  std::string name;
  std::string text;
  engine::Rect rect;
  bool enabled = true;
};

/// The labels whose words a player can see, each with the part of its words that shows: none that a plate
/// drawn after it hides, nor one in the world under the screens. A translucent dimmer hides nothing.
std::vector<Seen> VisibleTexts();
/// What a player could hit without scrolling, on the screens and in the world.
std::vector<Seen> ReachableControls();

/// A pixel at which a press reaches the control of that name, after scrolling to it. "shopPanel/closeButton"
/// names the one somewhere below that panel. Of several with one name it takes the first that can be hit.
std::optional<engine::Vec2> Reach(std::string_view name);
/// The active objects of that name or path.
std::vector<engine::Object*> ActiveObjectsNamed(std::string_view name);

/// What is wrong with the visible labels: too little room, a character that no font has, or a word broken in
/// two.
std::vector<std::string> TextFaults();
/// The labels on one canvas whose words overlap, or stand on one line too close to be told apart, so that
/// they read as one phrase. Signs that are no words, as a colon or a star, and shadows are let be.
std::vector<std::string> LabelsThatMeet();

}  // namespace pelvaro
