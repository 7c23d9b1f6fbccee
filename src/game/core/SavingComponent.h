#pragma once

#include "engine/scene/Component.h"

namespace pelvaro {

/// A component that writes its state whenever the game may be about to end, and hears when it goes on.
/// One that overrides a hook below calls this class's as well.
class SavingComponent : public engine::Component {
 public:
  enum SaveMoment { kOnDisable = 1, kOnFocusLoss = 2, kOnPause = 4, kOnQuit = 8, kAlways = 15 };

 protected:
  /// `moments` is a sum of SaveMoment values.
  explicit SavingComponent(int moments = kAlways) : _moments(moments) {}

  virtual void OnSaveMoment() = 0;
  /// After a pause or a loss of focus at which it saved. A regained focus counts only while it is enabled.
  virtual void OnReturn() {}

  void OnDisable() override { SaveAt(kOnDisable); }
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override { SaveAt(kOnQuit); }

 private:
  bool SaveAt(SaveMoment moment);

  int _moments;
  bool _savedAtFocusLoss = false;
  bool _savedAtPause = false;
};

}  // namespace pelvaro
