#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// The two debug buttons that act on the whole app.
class ToLandscape : public engine::Component {
 public:
  void ChangeOrientation();
  /// Wipes everything that is stored, and starts again from the first scene.
  void ResetData();

 private:
  void OnDestroy() override;

  bool _wipesOnLeaving = false;
};

}  // namespace pelvaro
