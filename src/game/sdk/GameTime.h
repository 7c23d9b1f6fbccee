#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pelvaro {

/// The play time over all launches, in whole seconds of scaled time. It is counted and stored at start, at
/// each loss of focus and at each read.
class GameTime : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GameTime";

  /// A stored value that cannot be read counts as none.
  void Init();
  double GetPlayTimeSeconds();
  /// As [d.]hh:mm:ss.
  std::string GetPlayTime() const;
  /// As "1h 2m 3s"; whole days are not shown.
  std::string TimeDisplay() const;
  void PrintSeconds();

 private:
  void OnFocus(bool focused) override;
  void Count();

  double _gameTime = 0;
  double _lastRecord = 0;
};

}  // namespace pelvaro
