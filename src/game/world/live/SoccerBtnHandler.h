#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// A button of the stadium's match.
class SoccerBtnHandler : public engine::Component {
 public:
  enum class Action { Exit, Reset, Resume };

  explicit SoccerBtnHandler(Action action) : action(action) {}

  void Tap();

  Action action;
};

}  // namespace pelvaro
