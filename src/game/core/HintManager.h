#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"

namespace pelvaro {

/// Shows a random hint on the loading screen, and draws once more five seconds later.
class HintManager : public engine::Component {
 public:
  /// Does nothing after the first time.
  void PlayHint();
  void DelayText();

  std::vector<engine::Caption> HintTextList;
  engine::Ref<engine::Label> showText;

 private:
  void OnStart() override { PlayHint(); }

  bool _isLoad = false;
};

}  // namespace pelvaro
