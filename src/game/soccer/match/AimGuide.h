#pragma once

#include "engine/scene/Object.h"

namespace pelvaro {

/// Shows where a flick will go and how hard. All units share one. Its objects are children of the table, with
/// their x axis along the drag.
class AimGuide : public engine::Component {
 public:
  /// `drag` runs from the unit to the pointer, `pull` is the part of its length that counts, and a better
  /// `teamAim` makes the line ahead longer.
  void Show(engine::Vec3 unit, engine::Vec3 drag, float pull, float teamAim);
  void Hide() { SetVisible(false); }

  engine::Ref<engine::Object> arrowPlane;
  engine::Ref<engine::Object> shootCircle;
  /// On the arrow, where the line ahead begins.
  engine::Ref<engine::Object> aimPivot;
  engine::Ref<engine::Object> aimArrow;

 protected:
  void OnCreate() override { Hide(); }

 private:
  void SetVisible(bool visible);
};

}  // namespace pelvaro
