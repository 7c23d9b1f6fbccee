#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"

namespace pelvaro {

class GlobalGameManager;

/// What the stadium needs of its field. The buttons do nothing until they are bound.
struct StadiumField {
  engine::Ref<GlobalGameManager> gameController;
  /// One of each on the pause panel and on the result, named "ExitBtn" and "ResetBtn".
  std::vector<engine::Ref<engine::Button>> exitButtons;
  std::vector<engine::Ref<engine::Button>> resetButtons;
};

/// A whole match against the computer as a guest in another scene, turned to fill the tall window, with its
/// own camera, sun and screens. It moves `field` far away from that scene's world and starts when it comes
/// alive. It pauses and resumes by itself, and hiding it undoes a pause. The caller switches its own camera
/// and canvas off meanwhile; the match does not depend on gravity.
StadiumField BuildStadiumField(engine::Object& field);

}  // namespace pelvaro
